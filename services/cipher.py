"""Making the enciphered settings that `tesmar.decrypt` reads."""

from Cryptodome.Cipher import AES
from Cryptodome.Util.Padding import pad


def encipher(plain, key):
    """A random initialisation vector, then the bytes `plain` in AES-CBC under `key`."""
    cipher = AES.new(key, AES.MODE_CBC)
    return cipher.iv + cipher.encrypt(pad(plain, AES.block_size))
