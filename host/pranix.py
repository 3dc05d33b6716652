"""The names that `lumeni` takes from its host."""

import base64
import os
import pickle as cPickle
import sys

import pandas as pd

__all__ = ["base64", "cPickle", "os", "pd", "sys"]
