import cv2
import gmpy2
import numpy as np
import pytest

import lumeni

from . import reference, scenes

LAYOUTS = {
    "colour": lambda image: image,
    "grey": reference.grey,
    "slice": lambda image: image[83:362, 58:421],
    "stepped": lambda image: image[::2, ::3],
    "reversed": lambda image: image[::-1, ::-1, ::-1],
    "transposed": lambda image: image.transpose(1, 0, 2),
    "one channel": lambda image: image[:, :, 1],
    "broadcast": lambda image: np.broadcast_to(image[100], (90, 480, 3)),
    "tiny": lambda image: image[100:105, 100:103],
    "uniform": lambda image: np.full_like(image, 77),
    "floats": lambda image: np.float32(image) / 3,
}


@pytest.mark.parametrize("layout", LAYOUTS)
def test_hashes_are_right_to_the_bit(layout):
    for seed in range(20):
        image = LAYOUTS[layout](scenes.card(art=seed, text=seed))
        plain = np.ascontiguousarray(image)
        for shape in (8, 8), (8, 10):
            bits = lumeni.phash(image, shape=shape)
            assert bits.dtype == bool and np.array_equal(bits, reference.phash(plain, shape))
        packed = lumeni.dhash(image)
        assert isinstance(packed, gmpy2.mpz) and packed == reference.dhash(plain)


def test_packing_puts_the_first_element_lowest_at_any_length():
    assert lumeni.pack_phash(np.array([1, 0, 1])) == 5
    assert lumeni.pack_phash(np.zeros(64, bool)) == 0
    packed = lumeni.pack_phash(np.arange(200) == 199)
    assert isinstance(packed, gmpy2.mpz) and packed == 2**199


def test_stored_hashes_are_read_from_decimal_text(capsys):
    for given, value in (str(2**80 - 1), 2**80 - 1), (" -7 ", -7), (3.9, 3):
        result = lumeni.str_to_mpz(given)
        assert isinstance(result, gmpy2.mpz) and result == value
    for unreadable in "12x", "1_0", float("nan"):
        assert lumeni.str_to_mpz(unreadable) == 0
        assert capsys.readouterr().out == f"error converting to mpz: {unreadable}\n"


def test_keypoint_records():
    records = [((1.5, 2), 3, 45, 0.5, 2, 9, [1, 2], "extra"), [(4, 5), 6, 7, 8, 0, -1, [3, 4]]]
    keypoints, descriptors = lumeni.unpickle_keypoints(iter(records))
    fields = [(k.pt, k.size, k.angle, k.response, k.octave, k.class_id) for k in keypoints]
    assert fields == [tuple(record[:6]) for record in records]
    assert descriptors.tolist() == [[1, 2], [3, 4]]
    keypoints, descriptors = lumeni.unpickle_keypoints([])
    assert keypoints == [] and descriptors.size == 0


@pytest.mark.parametrize(
    "function, arguments, error",
    [
        ("phash", [None], TypeError),
        ("phash", [np.zeros((0, 5), np.uint8)], ValueError),
        ("phash", [np.zeros(5, np.uint8)], ValueError),
        ("phash", [np.zeros((9, 9), object)], TypeError),
        ("phash", [np.zeros((9, 9, 2), np.uint8)], cv2.error),
        ("phash", [np.zeros((9, 9), np.uint8), (0, -1)], cv2.error),
        ("dhash", ["text"], TypeError),
        ("pack_phash", [None], TypeError),
        ("str_to_mpz", [None], TypeError),
        ("unpickle_keypoints", [[((1, 2), 3, 4, 5, 6, 7)]], IndexError),
    ],
)
def test_bad_input_raises(function, arguments, error):
    with pytest.raises(error):
        getattr(lumeni, function)(*arguments)
