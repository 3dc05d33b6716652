import pytest

from services.server import create_app


@pytest.mark.parametrize(
    "path, status",
    [
        ("/kelm/versions.json", 200),
        ("/stallkit/?action=KelmProAuth", 200),
        ("/kelm/missing", 404),
        ("/private", 404),
        ("/kelm/..%2Fprivate", 404),
    ],
)
def test_only_the_published_folder_is_served(tmp_path, path, status):
    (tmp_path / "kelm").mkdir()
    (tmp_path / "kelm" / "versions.json").write_text("{}")
    (tmp_path / "private").write_text("private")
    with create_app(tmp_path).test_client().get(path) as reply:
        assert reply.status_code == status
