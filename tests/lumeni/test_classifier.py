import base64
import functools
import os
import pickle
import shutil
from pathlib import Path

import numpy as np
import pandas as pd
import pytest
from sklearn.neural_network import MLPClassifier

from . import reference, scenes
from .scanner import SET_HASH_COLUMNS, row, table

pytestmark = pytest.mark.filterwarnings("ignore::sklearn.exceptions.ConvergenceWarning")

EDITIONS = ["Cross", "Diamond", "Tríangle"]
SHIFTS = [(x, y) for x in (-2, 0, 2) for y in (-2, 0, 2)]


def train(classes=3, labels=np.array, precision=np.float64, **options):
    cards = [np.roll(scenes.card(symbol=s), by, (0, 1)) for s in range(classes) for by in SHIFTS]
    features = np.vstack([reference.hog_features(card) for card in cards]).astype(precision)
    options = {"hidden_layer_sizes": (9, 5), "max_iter": 40, "random_state": 1, **options}
    return MLPClassifier(**options).fit(features, labels(np.repeat(EDITIONS[:classes], 9)))


@pytest.fixture
def load(window, databases):
    def load(stream, encode=base64.encodebytes):
        (databases / "mtgSets.rbm").write_bytes(encode(stream))
        window.init_hog()
        return window.HOG_INITIALIZED

    return load


@pytest.mark.parametrize(
    "protocol, options",
    [
        (0, {"activation": np.str_("relu")}),
        (1, {"activation": "tanh", "classes": 2}),
        (2, {"activation": "logistic", "labels": lambda names: names.astype(object)}),
        (4, {"activation": "identity", "solver": "sgd", "precision": np.float32}),
        (5, {"solver": "lbfgs", "hidden_layer_sizes": ()}),
    ],
)
def test_log_probabilities_agree_with_scikit_learn(window, load, protocol, options):
    model = train(**options)
    model.coefs_[0] = np.asfortranarray(model.coefs_[0])
    assert load(pickle.dumps(model, protocol))
    assert list(window.MLP.classes_) == list(model.classes_)
    assert window.mlpLabels.values.tolist() == [[name, 0] for name in model.classes_]

    cards = [scenes.card(symbol=symbol) for symbol in range(3)]
    features = np.vstack([window.get_hog_histogram(card) for card in cards])
    assert features.dtype == np.float32
    assert np.array_equal(features, np.vstack([reference.hog_features(card) for card in cards]))
    tolerance = 1e-4 if "precision" in options else 1e-9
    ours = window.MLP.predict_log_proba(features)
    assert np.allclose(ours, model.predict_log_proba(features), rtol=0, atol=tolerance)


class Python2Pickler(pickle._Pickler):
    """Writes text and bytes as Python 2.7 wrote its one kind of string."""

    def save_string(self, value):
        data = value.encode() if isinstance(value, str) else value
        self.write(pickle.STRING + repr(data)[1:].encode() + b"\n")

    dispatch = {**pickle._Pickler.dispatch, str: save_string, bytes: save_string}


@pytest.mark.parametrize("protocol", [0, 2])
def test_files_of_python_2_and_older_libraries_load(window, load, tmp_path, protocol):
    model = train(labels=np.char.encode)
    with open(tmp_path / "old", "wb") as file:
        Python2Pickler(file, protocol).dump(model)
    stream = (tmp_path / "old").read_bytes()
    for new, old in [
        (b"._multilayer_perceptron\n", b".multilayer_perceptron\n"),
        (b"preprocessing._label\n", b"preprocessing.label\n"),
        (b"random._pickle\n__randomstate_ctor", b"random\n__RandomState_ctor"),
    ]:
        assert new in stream
        stream = stream.replace(new, old)
    assert load(stream) and list(window.MLP.classes_) == EDITIONS
    features = reference.hog_features(scenes.card())
    assert np.allclose(window.MLP.predict_log_proba(features), model.predict_log_proba(features))


def test_a_file_written_with_numpy_2_loads(window, databases):
    """NumPy 2.2 wrote it, of two editions. Trained without a seed, it holds a `SeedSequence`."""
    shutil.copy(Path(__file__).with_name("numpy2_classifier.rbm"), databases / "mtgSets.rbm")
    window.init_hog()
    assert window.HOG_INITIALIZED and list(window.MLP.classes_) == EDITIONS[:2]
    features = np.vstack([reference.hog_features(scenes.card(symbol=s)) for s in range(2)])
    assert list(window.MLP.predict_log_proba(features).argmax(axis=1)) == [0, 1]


@pytest.mark.parametrize("angle", [4, 184])
def test_filmed_reprints_are_told_apart_by_their_symbol(window, load, angle):
    assert load(pickle.dumps(train(hidden_layer_sizes=(20,))))
    window.hashList = table(*(row(reference.art_hash(scenes.card()), "Card", e) for e in EDITIONS))
    records = [("Card", edition, 0, "Black") for edition in EDITIONS]
    window.setHashes = pd.DataFrame(records, columns=SET_HASH_COLUMNS)
    window.activeSetList = EDITIONS
    for symbol, edition in enumerate(EDITIONS):
        window.findCard = True
        window.search(scenes.film(scenes.card(symbol=symbol), angle))
        assert window.foundSet == edition and window.mlpLabels["Values"].argmax() == symbol


def test_no_file_or_no_permission_to_load_is_silent(window, load, capsys):
    window.init_hog()
    window.sklearnNeeded = True
    assert load(b"") is False
    assert capsys.readouterr() == ("", "") and not hasattr(window, "y1")


@pytest.mark.parametrize("protocol, share", [(2, 0), (0, 0.5), (2, 0.5), (5, 0.999)])
def test_a_cut_off_file_is_deleted(load, databases, capsys, protocol, share):
    stream = pickle.dumps(train(max_iter=1), protocol)
    assert load(stream[: int(len(stream) * share)]) is False
    output = capsys.readouterr()
    assert output.out == "INITIALIZING HOG DESCRIPTOR\n"
    assert output.err.startswith("Error unpickling MLP:\n") and not list(databases.iterdir())


class Call:
    def __init__(self, function, *arguments):
        self.call = function, arguments

    def __reduce__(self):
        return self.call


def spoiled(**members):
    model = train(max_iter=1)
    vars(model).update({name: change(getattr(model, name)) for name, change in members.items()})
    return pickle.dumps(model)


def array_of(data):
    """An array of objects, as NumPy pickles one."""
    maker, arguments, state = np.empty(1, object).__reduce__()
    array = Call(maker, *arguments)
    array.call += ((*state[:-1], data),)
    return array


def doubled(times):
    return functools.reduce(lambda inner, _: [inner, inner], range(times), [1.0])


def first_layer_as(data):
    return spoiled(coefs_=lambda layers: [array_of(data(layers[0])), *layers[1:]])


def repeated_layer(times):
    """A sound network, were it not for its size."""
    model = train(max_iter=1, hidden_layer_sizes=(100, 100))
    for layers in model.coefs_, model.intercepts_:
        layers[1:2] *= times
    return pickle.dumps(model)


REFUSED = {
    "code": lambda: pickle.dumps(Call(os.mkdir, "planted")),
    "code inside": lambda: spoiled(alpha=lambda _: Call(np.save, "planted", 1)),
    "forged pointers": lambda: spoiled(classes_=lambda _: Call(np.ndarray, 3, "O", b"A" * 24)),
    "nested key": lambda: b"\x80\x02})" + b"\x85" * 400_000 + b"Ns.",
    "endless key": lambda: b"\x80\x02()" + b"2\x86" * 60 + b"Nd.",
    "endless message": lambda: b"\x80\x02cnumpy\ndtype\n)" + b"2\x86" * 60 + b"b.",
    "endless sets": lambda: b"\x80\x04Nq\x000"
    + b"((h\x00K\x01\x91(h\x00K\x02\x91\x91q\x000" * 60
    + b"cnumpy\ndtype\nh\x00b.",
    "endless layer": lambda: first_layer_as(lambda _: doubled(60)),
    "layer of objects": lambda: first_layer_as(np.ndarray.tolist),
    "repeated layer": lambda: repeated_layer(5000),
    "huge memo": lambda: b"\x80\x02Nr\xff\xff\xff\xff.",
    "plain data": lambda: pickle.dumps({"classes_": []}),
    "untrained": lambda: pickle.dumps(MLPClassifier()),
    "other features": lambda: spoiled(coefs_=lambda c: [c[0][1:], *c[1:]]),
    "other biases": lambda: spoiled(intercepts_=lambda biases: biases[::-1]),
    "other classes": lambda: spoiled(classes_=lambda classes: classes[1:]),
    "other activation": lambda: spoiled(activation=lambda _: "swish"),
    "bad padding": lambda: b"abcd",
}


@pytest.mark.parametrize("case", REFUSED)
def test_any_other_fault_keeps_the_file_and_runs_nothing(
    load, databases, capsys, monkeypatch, case
):
    monkeypatch.chdir(databases)
    cut = -1 if case == "bad padding" else None
    assert load(REFUSED[case](), lambda stream: base64.b64encode(stream)[:cut]) is False
    assert capsys.readouterr().err.startswith("Error Initializing Hog")
    assert os.listdir() == ["mtgSets.rbm"]
