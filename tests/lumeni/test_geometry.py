import cv2
import numpy as np
import pytest

import lumeni

from . import reference, scenes

mixin = lumeni.VideoFeedMixin()
SQUARE = [(0, 0), (10, 0), (10, 10), (0, 10)]


def as_contour(points):
    return np.int32(points).reshape(-1, 1, 2)


def traced(corners):
    """The contour of a filled polygon with rounded corners."""
    mask = cv2.fillPoly(np.zeros((1100, 2000), np.uint8), [np.int32(corners)], 255)
    mask = np.uint8(cv2.blur(mask, (15, 15)) > 127)
    return cv2.findContours(mask, cv2.RETR_LIST, cv2.CHAIN_APPROX_NONE)[0][0]


def test_exact_corners_are_right_to_the_bit():
    random = np.random.default_rng(1)
    for trial in range(300):
        # Upright boxes put the corners on whole pixels, where the last bit decides.
        angle, wobble = (0, 0) if trial % 2 else (random.uniform(0, 180), 8)
        box = (random.uniform((500, 450), (1500, 650)), random.uniform(150, 550, 2), angle)
        contour = traced(cv2.boxPoints(box) + random.uniform(-wobble, wobble, (4, 2)))
        found, corners = mixin.get_exact_lines(reference.rough_polygon(contour), contour)
        assert found is True and corners.dtype == np.int32
        assert np.array_equal(corners, reference.exact_outline(contour))


BOX = [(0, 0), (300, 0), (300, 300), (0, 300)]
UPRIGHT_SIDES = [(x, y) for x in (0, 300) for y in range(100, 200)]
LEVEL_SIDES = [(y, x) for x, y in UPRIGHT_SIDES]
FAR = 10**9


@pytest.mark.parametrize(
    "poly, hull",
    [
        pytest.param(BOX, UPRIGHT_SIDES, id="a side without pixels"),
        pytest.param(SQUARE, SQUARE, id="too small for a band"),
        pytest.param([(0, 0), (0, 0), (300, 300), (0, 300)], LEVEL_SIDES, id="coincident corners"),
        pytest.param(BOX, LEVEL_SIDES + [(0, 150), (1, 150), (300, 150)], id="parallel sides"),
        pytest.param(
            [(0, 0), (FAR, 0), (FAR, FAR), (0, FAR)],
            [(0, FAR // 2), (10**7, FAR // 2 + 10**6), (FAR, FAR // 2), (FAR, FAR // 3)]
            + [(x, y) for x in (FAR // 3, FAR // 2) for y in (0, FAR)],
            id="a corner beyond 32 bits",
        ),
    ],
)
def test_outlines_that_cannot_be_made_exact(poly, hull):
    found, corners = mixin.get_exact_lines(as_contour(poly), as_contour(hull))
    assert found is False and corners.shape == (0,) and corners.dtype == np.int32


@pytest.mark.parametrize(
    "kernel",
    [np.ones((7, 7), np.uint8), np.ones((4, 4), int), np.tri(5, dtype=np.uint8), None],
    ids=["symmetric", "even", "lopsided", "default"],
)
def test_contours_are_those_of_two_closings(window, kernel):
    window.frame = cv2.resize(scenes.film(scenes.card(), angle=20)[::9, ::9], (400, 300))
    window.dilationKernel = kernel
    found, expected = window.detect_contours(), reference.contours(window.frame, kernel)
    assert len(found) == len(expected) > 1
    assert all(a.dtype == np.int32 and np.array_equal(a, b) for a, b in zip(found, expected))


def test_no_frame_has_no_contours_and_no_stability(window):
    window.frame = None
    assert window.detect_contours() == []
    with pytest.raises(TypeError):
        window.check_for_stable_frame()


def test_stability_starts_from_zeros_and_is_strict(window):
    def is_stable(level, rows=49):
        window.frame = np.full((rows, 7, 3), level, np.uint8)
        return window.check_for_stable_frame()

    window.noiseTolerance = 30
    assert [is_stable(100) for _ in range(3)] == [False, False, True]
    assert not np.shares_memory(window.oldFrame, window.frame)
    assert [is_stable(109), is_stable(119)] == [True, False]
    assert [is_stable(119, rows=20) for _ in range(3)] == [False, False, True]


def test_angles_distances_and_growth():
    for a, b, c, degrees in [
        ((0, 0), (100, 0), (100, 200), 90),
        ((0, 1), (0, 0), (1, 1), 45),
        ((1, 0), (0, 0), (-1, -1), 135),
        np.int32([[[-5], [0]], [[0], [0]], [[5], [0]]]).tolist() + [180],
    ]:
        assert lumeni.get_angle(a, b, c) == lumeni.get_angle(c, b, a) == pytest.approx(degrees)
    assert lumeni.calc_dist(0, 0, 3, 4) == 5.0
    assert lumeni.calc_dist(np.int32([0]), 0, np.int32([60000]), 80000).tolist() == [100000]
    assert mixin.calc_point_to_line_dist(L1=(0, 0), L2=(10, 0), P=(3, 4)) == 4.0
    grown = lumeni.grow_polygon((0, 0), (100, 0), (100, 200), (0, 200))
    assert np.allclose(grown, [(-5, -10), (105, -10), (105, 210), (-5, 210)])


def test_corner_roles_keep_the_objects_and_the_first_of_a_tie_is_left():
    points = [5, 0], [5, 1], [9, 9], [2, 9]
    ordered = lumeni.get_perspective(*points)
    assert [id(point) for point in ordered] == [id(points[k]) for k in (0, 1, 3, 2)]


def test_intersections_use_the_arithmetic_of_their_input():
    lines = ((0, 0), (3, -1)), ((1, -5), (1, 5))
    assert mixin.line_intersection(*lines) == (1, -1)
    assert mixin.line_intersection(*np.float64(lines)) == (1, -1 / 3)
    assert mixin.line_intersection(*np.float32(lines)) == (1, float(np.float32(-1 / 3)))
    with pytest.raises(Exception, match="^lines do not intersect$"):
        mixin.line_intersection(((0, 0), (10, 0)), ((0, 1), (10, 1)))


def test_points_inside_polygons():
    triangle = [(0, 0), (10, 0), (0, 7)]
    for polygon, inside, outside in [
        (SQUARE, [(5, 5), (10, 5), (5, 10), (10, 10)], [(11, 5), (0, 5), (5, 0), (10, 0), (0, 10)]),
        (triangle, [(3, 3), (5, 3)], [(6, 3), (5.5, 3)]),
        (np.float64(triangle), [(5.5, 3)], [(5.8, 3)]),
        ([(1, 1)], [], [(1, 1)]),
    ]:
        points = inside + outside
        assert [p for p in points if mixin.point_inside_polygon(*p, polygon)] == inside


@pytest.mark.parametrize(
    "call, error",
    [
        (lambda: lumeni.get_angle((1,), (0, 0), (1, 1)), IndexError),
        (lambda: lumeni.get_angle(None, (0, 0), (1, 1)), TypeError),
        (lambda: lumeni.get_angle("12", (0, 0), (1, 1)), TypeError),
        (lambda: lumeni.calc_dist(None, 0, 0, 0), TypeError),
        (lambda: lumeni.grow_polygon((0, 0), (1, 0), (2, 0), (1, 5)), ValueError),
        (lambda: mixin.calc_point_to_line_dist((1, 1), (1, 1), (0, 0)), ZeroDivisionError),
        (lambda: mixin.point_inside_polygon(0, 0, []), IndexError),
        (lambda: mixin.get_exact_lines(as_contour(BOX[:3]), as_contour(BOX)), IndexError),
        (lambda: mixin.get_exact_lines(as_contour(BOX), np.int32(BOX)), ValueError),
    ],
)
def test_malformed_input_raises(call, error):
    with pytest.raises(error):
        call()
