"""The settings that `lumeni` and `tesmar` read from their host."""

maxInteriorAngleDeviation = 10
