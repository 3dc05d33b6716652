#include "lumeni/geometry/python_geometry.h"

#include <algorithm>

#include "bridge/errors.h"
#include "bridge/integers.h"
#include "lumeni/geometry/exact_outline.h"
#include "lumeni/geometry/plane.h"

namespace lumeni {
namespace {

using IntArray = bridge::ArrayOf<int>;

Contour pointsOf(const IntArray& array) {
    Contour points;
    for (py::ssize_t i = 0; i + 1 < array.size(); i += 2) {
        points.emplace_back(array.data()[i], array.data()[i + 1]);
    }
    return points;
}

IntArray arrayOf(std::span<const cv::Point> points, py::array::ShapeContainer shape) {
    return IntArray(std::move(shape), reinterpret_cast<const int*>(points.data()));
}

Arithmetic widestOf(const std::vector<HostPoint>& points) {
    return std::ranges::max(points, {}, &HostPoint::arithmetic).arithmetic;
}

template <class T>
cv::Point2d intersectIn(const HostLine& a, const HostLine& b) {
    const auto point = intersection<T>({a[0], a[1]}, {b[0], b[1]});
    if (!point) bridge::raise(PyExc_Exception, "lines do not intersect");
    return *point;
}

}  // namespace

std::vector<HostContour> forHost(std::vector<Contour> contours) {
    std::vector<HostContour> arrays;
    for (Contour& contour : contours) arrays.push_back({std::move(contour)});
    return arrays;
}

double getAngle(const HostPoint& a, const HostPoint& b, const HostPoint& c) {
    return angleAt(a, b, c);
}

std::vector<std::pair<double, double>> growPolygon(const HostPoint& p1, const HostPoint& p2,
                                                   const HostPoint& p3, const HostPoint& p4,
                                                   double share) {
    std::vector<std::pair<double, double>> corners;
    for (const auto [x, y] : grown({p1, p2, p3, p4}, share).around()) corners.emplace_back(x, y);
    return corners;
}

py::object calcDist(const py::object& x1, const py::object& y1, const py::object& x2,
                    const py::object& y2) {
    const auto between = [](double ax, double ay, double bx, double by) {
        return distance(cv::Point2d(ax, ay), cv::Point2d(bx, by));
    };
    return py::vectorize(between)(bridge::numbers(x1, "x1"), bridge::numbers(y1, "y1"),
                                  bridge::numbers(x2, "x2"), bridge::numbers(y2, "y2"));
}

py::tuple getPerspective(const HostPoint& p1, const HostPoint& p2, const HostPoint& p3,
                         const HostPoint& p4) {
    const auto [topLeft, topRight, botLeft, botRight] = fromRows(p1, p2, p3, p4).rowByRow();
    return py::make_tuple(topLeft.object, topRight.object, botLeft.object, botRight.object);
}

double calcPointToLineDist(py::handle /*self*/, const HostPoint& l1, const HostPoint& l2,
                           const HostPoint& point) {
    if (l1 == l2) bridge::raise(PyExc_ZeroDivisionError, "the line's two points coincide");
    return distance(Line<double>{l1, l2}, point);
}

py::tuple getExactLines(py::handle /*self*/, const HostContour& poly, const HostContour& hull) {
    const std::optional<Outline> outline = exactOutline(poly.points, hull.points);
    return outline ? py::make_tuple(true, *outline) : py::make_tuple(false, IntArray(0));
}

bool pointInsidePolygon(py::handle /*self*/, Coordinate x, Coordinate y,
                        const std::vector<HostPoint>& poly) {
    if (poly.empty()) throw py::index_error("the polygon has no vertex");
    // Among integers the crossings are floored, which comes to the same as raising x.
    const bool floored = std::max(y.arithmetic, widestOf(poly)) == Arithmetic::kInteger;
    return contains(std::vector<cv::Point2d>(poly.begin(), poly.end()),
                    {floored ? std::ceil(x.value) : x.value, y.value});
}

py::tuple lineIntersection(py::handle /*self*/, const HostLine& line1, const HostLine& line2) {
    const Arithmetic arithmetic = widestOf({line1[0], line1[1], line2[0], line2[1]});
    const auto [x, y] = arithmetic == Arithmetic::kSingle ? intersectIn<float>(line1, line2)
                                                          : intersectIn<double>(line1, line2);
    if (arithmetic != Arithmetic::kInteger) return py::make_tuple(x, y);
    return py::make_tuple(bridge::toInteger(py::float_(std::floor(x))),
                          bridge::toInteger(py::float_(std::floor(y))));
}

}  // namespace lumeni

namespace bridge {

using lumeni::Arithmetic;

lumeni::Coordinate Conversion<lumeni::Coordinate>::load(py::handle value) {
    const py::array array = numbers(value, "a coordinate");
    if (array.size() != 1) throwWrongType("a coordinate", value);
    const double number = *ArrayOf<double>(array).data();
    if (array.dtype().kind() != 'f') return {number, Arithmetic::kInteger};
    return {number, array.itemsize() == sizeof(float) ? Arithmetic::kSingle : Arithmetic::kDouble};
}

lumeni::HostPoint Conversion<lumeni::HostPoint>::load(py::handle value) {
    const auto point = as<py::sequence>(value, "a point");
    const auto x = Conversion<lumeni::Coordinate>::load(py::object(point[0]));
    const auto y = Conversion<lumeni::Coordinate>::load(py::object(point[1]));
    return {{x.value, y.value}, std::max(x.arithmetic, y.arithmetic), point};
}

lumeni::HostContour Conversion<lumeni::HostContour>::load(py::handle value) {
    const lumeni::IntArray array = numbers(value, "a contour");
    if (array.size() > 0 && (array.ndim() != 3 || array.shape(1) != 1 || array.shape(2) != 2)) {
        throw py::value_error("a contour is an array of N x 1 x 2 coordinates");
    }
    return {lumeni::pointsOf(array)};
}

py::object Conversion<lumeni::HostContour>::cast(const lumeni::HostContour& contour) {
    return lumeni::arrayOf(contour.points,
                           std::vector<py::ssize_t>{std::ssize(contour.points), 1, 2});
}

lumeni::Outline Conversion<lumeni::Outline>::load(py::handle value) {
    const lumeni::Contour corners = lumeni::pointsOf(numbers(value, "an outline"));
    if (corners.size() != 4) throw py::value_error("an outline has four corners");
    return {corners[0], corners[1], corners[2], corners[3]};
}

py::object Conversion<lumeni::Outline>::cast(const lumeni::Outline& outline) {
    return lumeni::arrayOf(outline.around(), {4, 2, 1});
}

}  // namespace bridge
