"""The settings that `lumeni` and `tesmar` read from their host."""

VERSION_NUMBER = (1, 0, 0)

maxInteriorAngleDeviation = 10
