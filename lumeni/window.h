// The host's window: everything of it that this module reads, writes or calls.
#pragma once

#include <chrono>

#include "bridge/integers.h"
#include "bridge/qt.h"
#include "lumeni/detection/card_table.h"
#include "lumeni/detection/marks.h"
#include "lumeni/detection/records.h"
#include "lumeni/editions/tables.h"
#include "lumeni/geometry/python_geometry.h"
#include "lumeni/hashing/python_hashes.h"
#include "lumeni/libraries.h"

namespace lumeni {

namespace qt = bridge::qt;

/// The wall-clock time as the window keeps it: seconds since the epoch.
inline double now() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double>(sinceEpoch).count();
}

struct CustomerWindow : View {
    using View::View;
    Attribute<std::optional<qt::Label>> videoFeed{*this, "videoFeed"};
};

struct TouchDemoWindow : View {
    using View::View;
    void clear_overlay() const { call("clear_overlay"); }
};

struct LanguageWorker : View {
    using View::View;
    void set_image(const py::object& image) const { call("set_image", image); }
};

/// The card that waits to be committed.
struct BufferedCard : View {
    using View::View;
    bridge::Item<std::string> language{*this, "Language"};
};

struct Window : View {
    using View::View;

    // Whether to scan
    Attribute<bool> initialized{*this, "initialized"};
    Attribute<bool> validVersion{*this, "validVersion"};
    Attribute<bool> validBackend{*this, "validBackend"};
    Attribute<bool> active{*this, "active"};
    Attribute<qt::CheckBox> enableScanningBox{*this, "enableScanningBox"};
    Attribute<bool> idleTimeOut{*this, "idleTimeOut"};
    Attribute<double> idleTimeOutValue{*this, "idleTimeOutValue"};
    Attribute<double> lastScannedTimer{*this, "lastScannedTimer"};

    // The camera
    Attribute<qt::Thread> videoThread{*this, "videoThread"};
    Attribute<py::object> videoThreadResponse{*this, "videoThreadResponse"};
    Attribute<bool> spoofVideoFeed{*this, "spoofVideoFeed"};
    Attribute<py::object> spoofBufferFrame{*this, "spoofBufferFrame"};
    Attribute<py::object> degreeRotation{*this, "degreeRotation"};
    Attribute<qt::Action> actionInvert_Camera{*this, "actionInvert_Camera"};
    Attribute<bool> invertFeed{*this, "invertFeed"};
    Attribute<cv::Mat> frame{*this, "frame"};

    // The display
    Attribute<qt::Label> cameraFeed{*this, "cameraFeed"};
    Attribute<bool> customerWindowOpen{*this, "customerWindowOpen"};
    Attribute<CustomerWindow> customerWindow{*this, "customerWindow"};
    Attribute<bool> touchDemoWindowOpened{*this, "touchDemoWindowOpened"};
    Attribute<TouchDemoWindow> touchDemoWindow{*this, "touchDemoWindow"};
    Attribute<qt::StatusBar> statusBar{*this, "statusBar"};
    Attribute<qt::Label> cardPreview{*this, "cardPreview"};
    Attribute<cv::Mat> previewPixmap{*this, "previewPixmap"};
    Attribute<qt::Image> cardPixmap{*this, "cardPixmap"};

    // The scan cycle
    Attribute<bool> findCard{*this, "findCard"};
    Attribute<HashBits> foundCardHash{*this, "foundCardHash"};
    Attribute<bool> waitingOnCustomer{*this, "waitingOnCustomer"};
    Attribute<bool> scanRefractoryPeriod{*this, "scanRefractoryPeriod"};
    std::chrono::milliseconds interscanDelay() const {
        const py::int_ whole = bridge::toInteger(object().attr("interscanDelay"));
        return std::chrono::milliseconds(bridge::as<int>(whole, "interscanDelay"));
    }
    Attribute<qt::Timer> interscanDelayTimer{*this, "interscanDelayTimer"};
    Attribute<std::string> foundCard{*this, "foundCard"};
    Attribute<std::string> foundSet{*this, "foundSet"};
    Attribute<std::int64_t> scannedCardCount{*this, "scannedCardCount"};
    Attribute<std::optional<BufferedCard>> bufferCard{*this, "bufferCard"};

    // The search for outlines
    Attribute<cv::Mat> oldFrame{*this, "oldFrame"};
    Attribute<double> noiseTolerance{*this, "noiseTolerance"};
    Attribute<std::optional<cv::Mat>> dilationKernel{*this, "dilationKernel"};
    Attribute<bool> frameSkipEnabled{*this, "frameSkipEnabled"};
    Attribute<bool> scannedLastFrame{*this, "scannedLastFrame"};
    Attribute<double> frameArea{*this, "frameArea"};
    Attribute<double> framePerimiter{*this, "framePerimiter"};
    Attribute<std::vector<Outline>> searchedPolys{*this, "searchedPolys"};
    Attribute<qt::Action> actionSleeved_Cards{*this, "actionSleeved_Cards"};

    // Naming the card
    Attribute<std::string> scanningGame{*this, "scanningGame"};
    Attribute<CardTable> hashList{*this, "hashList"};
    Attribute<double> detectionThreshold{*this, "detectionThreshold"};
    Attribute<cv::Mat> M{*this, "M"};
    Attribute<cv::Mat> dst{*this, "dst"};
    Attribute<cv::Mat> previewImage{*this, "previewImage"};
    Attribute<CornerRecord> cardCorners{*this, "cardCorners"};

    // Suggestions
    Attribute<bool> suggestionsEnabled{*this, "suggestionsEnabled"};
    Attribute<CardGuesses> cardGuesses{*this, "cardGuesses"};
    Attribute<qt::Widget> suggestionWidget{*this, "suggestionWidget"};
    Attribute<qt::Layout> suggestionLayout{*this, "suggestionLayout"};
    Attribute<std::optional<std::string>> suggestedCard{*this, "suggestedCard"};
    Attribute<bool> suggestionBypass{*this, "suggestionBypass"};

    // Registering the user's own images
    Attribute<bool> registerCardImageFlag{*this, "registerCardImageFlag"};
    Attribute<RegistrationBuffer> registerCardImageBuffer{*this, "registerCardImageBuffer"};
    Attribute<Registration> registerCardImageDataDict{*this, "registerCardImageDataDict"};
    Attribute<RegisteredImages> customRegisteredImages{*this, "customRegisteredImages"};
    Attribute<bool> registeredImagesChanged{*this, "registeredImagesChanged"};

    // Settling the edition
    Attribute<SetHashes> setHashes{*this, "setHashes"};
    Attribute<py::iterable> activeSetList{*this, "activeSetList"};
    Attribute<PackedHash> matchedCardHash{*this, "matchedCardHash"};
    Attribute<std::vector<py::list>> cardMatches{*this, "cardMatches"};
    Attribute<std::vector<bool>> borderMatches{*this, "borderMatches"};
    Attribute<std::optional<std::size_t>> diffBorderIndex{*this, "diffBorderIndex"};

    // The set symbol
    Attribute<bool> sklearnNeeded{*this, "sklearnNeeded"};
    Attribute<bool> HOG_INITIALIZED{*this, "HOG_INITIALIZED"};
    Attribute<HogDescriptor> HOG{*this, "HOG"};
    Attribute<Classifier> MLP{*this, "MLP"};
    Attribute<SymbolLabels> mlpLabels{*this, "mlpLabels"};
    Attribute<int> x1{*this, "x1"};
    Attribute<int> x2{*this, "x2"};
    Attribute<int> y1{*this, "y1"};
    Attribute<int> y2{*this, "y2"};

    // The card's language
    Attribute<qt::CheckBox> detectLanguageCheckBox{*this, "detectLanguageCheckBox"};
    Attribute<bool> languageDetectionInitialized{*this, "languageDetectionInitialized"};
    Attribute<bool> languageThreadRunning{*this, "languageThreadRunning"};
    Attribute<double> startTimeLanguage{*this, "startTimeLanguage"};
    Attribute<LanguageWorker> languageWorker{*this, "languageWorker"};
    Attribute<qt::Thread> languageThread{*this, "languageThread"};
    Attribute<qt::ComboBox> currentCardLanguageComboBox{*this, "currentCardLanguageComboBox"};
    Attribute<qt::Widget> languageBusySign{*this, "x"};

    // Drawing on the host's own frame, in place
    void mark(Dot dot) const {
        bridge::drawOn(frame.object(), [&](cv::Mat& pixels) { drawDot(pixels, dot); });
    }
    void mark(const std::vector<Outline>& tried) const {
        bridge::drawOn(frame.object(), [&](cv::Mat& pixels) { drawTriedOutlines(pixels, tried); });
    }

    // The host's own methods
    void add_card() const { call("add_card"); }
    void add_card_to_buffer() const { call("add_card_to_buffer"); }
    void show_sets() const { call("show_sets"); }
    void change_game(const std::string& game) const { call("change_game", py::arg("game") = game); }

    // Steps of ours that a host may override
    bool check_for_stable_frame() const { return call<bool>("check_for_stable_frame"); }
    Identity detect_card() const { return call<Identity>("detect_card"); }
    Identity proceed_with_matches(const std::vector<CardMatch>& matches) const {
        return call<Identity>("proceed_with_matches", matches);
    }
    cv::Mat get_hog_histogram(const cv::Mat& card) const {
        return call<cv::Mat>("get_hog_histogram", card);
    }
    void launch_language_detection() const { call("launch_language_detection"); }
    void accept_suggestion(const std::string& key) const { call("accept_suggestion", key); }
};

}  // namespace lumeni
