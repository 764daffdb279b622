"""The art kit: what every art script under tools/art shares.

    from kit import w, j, svg          # writers: text, symbol JSON, an SVG document
    from kit.palette import COCOA ...  # the one palette
    from kit import shapes             # the shared shapes: star, egg, chick, plates, digits

Scripts run as `python3 tools/art/<name>.py`, so `tools/art` is on the path and `import kit` finds
this package. Everything is written below ASSETS, found from this file's place, so the driver
(build_all.py) can run a script in a scratch copy of the repository.
"""
from .write import ASSETS, w, j, svg, path  # noqa: F401
