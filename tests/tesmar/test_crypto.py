import io
import random

import pytest

import config
import tesmar
from services.cipher import encipher

KEY = b"0123456789abcdef"


@pytest.mark.parametrize(
    "key, blocks",
    [
        (
            "2b7e151628aed2a6abf7158809cf4f3c",
            "7649abac8119b246cee98e9b12e9197d 5086cb9b507219ee95db113a917678b2"
            "73bed6b8e3c1743b7116e69e22229516 3ff1caa1681fac09120eca307586e1a7",
        ),
        (
            "8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b",
            "4f021db243bc633d7178183a9fa071e8 b4d9ada9ad7dedf4e5e738763f69145a"
            "571b242012fb7ae07fa9baac3df102e0 08b0e27988598881d920a9e64f5615cd",
        ),
        (
            "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
            "f58c4c04d6e5f1ba779eabfb5f7bfbd6 9cfc4e967edb808d679f777bc6702c7d"
            "39f23369a9d9bacfa530e26304231461 b2eb05e2c39be9fcda6c19078c6a9d1b",
        ),
    ],
    ids=["128", "192", "256"],
)
def test_published_vectors(key, blocks):
    """NIST SP 800-38A, F.2. The text's last byte is 16, so its fourth block counts as padding."""
    plain = tesmar.decrypt(bytes(range(16)) + bytes.fromhex(blocks), bytes.fromhex(key))
    assert plain == bytes.fromhex(
        "6bc1bee22e409f96e93d7e117393172a ae2d8a571e03ac9c9eb76fac45af8e51"
        "30c81c46a35ce411e5fbc1191a0a52ef"
    )


@pytest.mark.parametrize("key_length", [16, 24, 32])
def test_files_from_another_library(tmp_path, key_length):
    randbytes = random.Random(key_length).randbytes
    key, file = randbytes(key_length), tmp_path / "enciphered"
    for size in [0, 15, 16, 2_500_000]:
        plain = randbytes(size)
        file.write_bytes(encipher(plain, key))
        stream = tesmar.decrypt_stream(str(file), key)
        assert isinstance(stream, io.BytesIO) and stream.read() == plain


def test_unpad_trusts_the_last_byte():
    cases = {b"abc\1": b"abc", b"abc\3": b"a", b"abc\0": b"", b"abc\5": b""}
    cases[b"a" + b"\xff" * 255] = b"a"
    assert {padded: tesmar.unpad(padded) for padded in cases} == cases


def test_a_wrong_key_is_no_error():
    assert tesmar.decrypt(encipher(b"plain text", KEY), KEY[::-1]) != b"plain text"


@pytest.mark.parametrize(
    "function, arguments, error, text",
    [
        (tesmar.unpad, [b""], IndexError, "empty"),
        (tesmar.unpad, [[1]], TypeError, "list"),
        (tesmar.decrypt, [bytes(16), KEY], IndexError, "empty"),
        (tesmar.decrypt, [bytes(32), KEY + b"!"], ValueError, "key"),
        (tesmar.decrypt, [bytes(15), KEY], ValueError, "vector"),
        (tesmar.decrypt, [bytes(33), KEY], ValueError, "multiple"),
        (tesmar.decrypt_stream, ["no such file", KEY], FileNotFoundError, "no such file"),
    ],
)
def test_errors(function, arguments, error, text):
    with pytest.raises(error, match=text):
        function(*arguments)


def test_price_address_comes_from_the_settings(configure, monkeypatch):
    configure(moduleKey=KEY, priceDataAddress=encipher(b"https://example.com/prices", KEY))
    assert tesmar.load_price_url() == b"https://example.com/prices"

    monkeypatch.delattr(config, "moduleKey")
    with pytest.raises(AttributeError, match="moduleKey"):
        tesmar.load_price_url()
