// The camera and recognition module: every public name, with its arguments and its body.
#include "bridge/console.h"
#include "bridge/define.h"
#include "bridge/errors.h"
#include "lumeni/capture/capture_thread.h"
#include "lumeni/capture/video_feed.h"
#include "lumeni/detection/search.h"
#include "lumeni/detection/suggestions.h"
#include "lumeni/editions/language_handoff.h"
#include "lumeni/editions/resolution.h"
#include "lumeni/editions/set_symbol.h"
#include "lumeni/geometry/frame_analysis.h"
#include "lumeni/hashing/keypoints.h"

namespace lumeni {
namespace {

using bridge::Module;

void importNames(const Module& module) {
    module.import("gmpy2");
    module.import("time");
    module.importFrom("operator", "itemgetter");
    module.import("config");
    module.import("cv2");
    module.bind("np", py::module_::import("numpy"));
    module.bind("QtGui", qt::module("QtGui"));
    module.bind("QtCore", qt::module("QtCore"));
    module.import("math");
    module.import("traceback");
    module.importFrom("functools", "partial");
    try {
        module.importFrom("sklearn.neural_network", "MLPClassifier");
    } catch (const py::error_already_set&) {
        bridge::print("No SciPy dependencies installed.");
    }
    module.importAllFrom("pranix");
}

void defineFunctions(const Module& module) {
    module.function("get_angle(a, b, c)", getAngle);
    module.function("str_to_mpz(i, /)", strToMpz);
    module.function("grow_polygon(p1, p2, p3, p4, grow_amount=0.05)", growPolygon);
    module.function("dhash(array, /)", dhash);
    module.function("phash(array, shape=(8, 8))",
                    [](const cv::Mat& image, std::pair<int, int> grid) {
                        return phash(image, {grid.first, grid.second});
                    });
    module.function("pack_phash(hash, /)", packPhash);
    module.function("calc_dist(x1, y1, x2, y2)", calcDist);
    module.function("unpickle_keypoints(array, /)", unpickleKeypoints);
    module.function("get_perspective(p1, p2, p3, p4)", getPerspective);
}

void defineCaptureThread(const Module& module) {
    using namespace capture_thread;
    module.newClass("QVideoCaptureThread", qt::coreClass("QThread"))
        .attribute("frameRecieved", qt::signal(qt::Payload::kObject))
        .method("__init__(self, parent=None)", construct)
        .method("connect_to_device(self, index)", connectToDevice)
        .method("set_properties(self, fps=None, width=None, height=None)", setProperties)
        .method("run(self)", bridge::threadBody(run))
        .method("stop(self)", stop)
        .define();
}

void defineMixin(const Module& module) {
    module.newClass("VideoFeedMixin")
        .attribute("initialized", false)
        .attribute("lastScannedTimer", now())
        .method("recieve_frame_from_thread(self, object)", recieveFrameFromThread,
                qt::slot(qt::Payload::kObject))
        .method("invert_camera_feed(self)", invertCameraFeed)
        .method("disable_scan_refractory_period(self)", disableScanRefractoryPeriod)
        .method("videoFeed(self)", videoFeed)
        .method("calc_point_to_line_dist(self, L1, L2, P)", calcPointToLineDist)
        .method("get_exact_lines(self, poly, hull)", getExactLines)
        .method("point_inside_polygon(self, x, y, poly)", pointInsidePolygon)
        .method("init_hog(self)", initHog)
        .method("get_hog_histogram(self, img)", getHogHistogram)
        .method("detect_card(self)", detectCard)
        .method("proceed_with_matches(self, matches)", proceedWithMatches)
        .method("launch_language_detection(self)", launchLanguageDetection)
        .method("set_language(self, text)", setLanguage)
        .method("close_suggestion_box(self, widget)", closeSuggestionBox)
        .method("accept_suggestion(self, card)", acceptSuggestion)
        .method("line_intersection(self, line1, line2)", lineIntersection)
        .method("detect_contours(self)",
                [](const Window& window) { return forHost(detectContours(window)); })
        .method("check_for_stable_frame(self)", checkForStableFrame)
        .define();
}

void initlumeni(const Module& module) {
    importNames(module);
    bridge::translateOpenCvErrors();
    defineClassifierType();
    defineFunctions(module);
    defineCaptureThread(module);
    defineMixin(module);
}

}  // namespace
}  // namespace lumeni

PyMODINIT_FUNC PyInit_lumeni() {
    return bridge::createModule("lumeni", lumeni::initlumeni);
}
