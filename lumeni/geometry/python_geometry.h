// The geometry as Python sees it: points, contours and outlines in the host's forms.
#pragma once

#include "bridge/arrays.h"
#include "lumeni/geometry/contours.h"
#include "lumeni/geometry/quad.h"

namespace lumeni {

/// The arithmetic that a number brings with it, narrowest first.
enum class Arithmetic { kInteger, kSingle, kDouble };

/// A number, or an array that holds just one.
struct Coordinate {
    double value;
    Arithmetic arithmetic;
};

/// Any sequence whose elements 0 and 1 are coordinates.
struct HostPoint : cv::Point2d {
    Arithmetic arithmetic;
    py::object object;
};

/// An N x 1 x 2 array of integers, as OpenCV gives contours and polygons.
struct HostContour {
    Contour points;
};

using HostLine = std::array<HostPoint, 2>;

std::vector<HostContour> forHost(std::vector<Contour> contours);

double getAngle(const HostPoint& a, const HostPoint& b, const HostPoint& c);
std::vector<std::pair<double, double>> growPolygon(const HostPoint& p1, const HostPoint& p2,
                                                   const HostPoint& p3, const HostPoint& p4,
                                                   double share);
/// Works element by element on arrays.
py::object calcDist(const py::object& x1, const py::object& y1, const py::object& x2,
                    const py::object& y2);
/// The very objects that it was given, row by row.
py::tuple getPerspective(const HostPoint& p1, const HostPoint& p2, const HostPoint& p3,
                         const HostPoint& p4);

// Methods of the window that use nothing of it.
double calcPointToLineDist(py::handle self, const HostPoint& l1, const HostPoint& l2,
                           const HostPoint& point);
py::tuple getExactLines(py::handle self, const HostContour& poly, const HostContour& hull);
bool pointInsidePolygon(py::handle self, Coordinate x, Coordinate y,
                        const std::vector<HostPoint>& poly);
py::tuple lineIntersection(py::handle self, const HostLine& line1, const HostLine& line2);

}  // namespace lumeni

namespace bridge {

template <>
struct Conversion<lumeni::Coordinate> {
    static lumeni::Coordinate load(py::handle value);
};

template <>
struct Conversion<lumeni::HostPoint> {
    static lumeni::HostPoint load(py::handle value);
};

template <>
struct Conversion<lumeni::HostContour> {
    static lumeni::HostContour load(py::handle value);
    static py::object cast(const lumeni::HostContour& contour);
};

/// A 4 x 2 x 1 array of 32-bit integers, in order around the outline.
template <>
struct Conversion<lumeni::Outline> {
    static lumeni::Outline load(py::handle value);
    static py::object cast(const lumeni::Outline& outline);
};

}  // namespace bridge
