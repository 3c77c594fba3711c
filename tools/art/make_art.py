"""Draws every picture in assets/ from the modules beside it: python3 tools/art/make_art.py [ASSETS_DIR].

The output is deterministic (each drawing seeds its own generator), so running it again rewrites the same files.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import backgrounds  # noqa: E402
import boards  # noqa: E402
import pieces  # noqa: E402
import ui  # noqa: E402


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "assets")
    for folder in ("carrom/boards", "carrom/pucks", "carrom/strikers", "ui/avatars"):
        os.makedirs(os.path.join(out, folder), exist_ok=True)
    boards.make(os.path.join(out, "carrom/boards"))
    backgrounds.make(os.path.join(out, "carrom/boards"))
    pieces.make(os.path.join(out, "carrom"))
    ui.make(os.path.join(out, "ui"))


if __name__ == "__main__":
    main()
