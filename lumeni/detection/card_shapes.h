// Picking the contours that could be cards.
#pragma once

#include <optional>

#include "lumeni/geometry/contours.h"
#include "lumeni/geometry/quad.h"

namespace lumeni {

/// What the sizes of contours are measured against.
struct FrameMeasures {
    double area;
    double perimeter;
};

/// Walks through a frame's largest contours, and hands out the exact outline of each that has a
/// card's size and four corners and lies inside none handed out before.
class CardShapes {
public:
    CardShapes(std::vector<Contour> contours, FrameMeasures frame);

    std::optional<Outline> next();

    /// The outlines handed out so far.
    const std::vector<Outline>& tried() const { return tried_; }

private:
    struct Measured {
        double area;
        Contour contour;
    };

    bool hasCardSize(const Measured& shape) const;
    bool liesInsideOneTried(const Contour& polygon) const;

    FrameMeasures frame_;
    std::vector<Measured> largestFirst_;
    std::size_t position_ = 0;
    std::vector<Outline> tried_;
};

}  // namespace lumeni
