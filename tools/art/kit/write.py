"""The writers: files go below assets/, text ends in exactly one newline, JSON keeps the order
its dict was built in (so output never depends on anything but the script)."""
import json
import os

ASSETS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'assets'))


def path(rel):
    """The absolute path of an asset given as 'com.family/name'."""
    return os.path.join(ASSETS, rel)


def w(rel, text):
    """Writes text (stripped, then one final newline) to assets/rel, making its folder."""
    p = path(rel)
    os.makedirs(os.path.dirname(p), exist_ok=True)
    with open(p, 'w', encoding='utf-8') as f:
        f.write(text.strip() + '\n')


def j(rel, obj, note=None, indent=1, ensure_ascii=True):
    """Writes a symbol file: obj as JSON, its note (what the symbol is, for whoever reads the
    asset) first. indent=None writes it on one line; ensure_ascii=False keeps non-Latin text as
    it is."""
    if note:
        obj = {'note': note, **obj}
    w(rel, json.dumps(obj, indent=indent, ensure_ascii=ensure_ascii))


def svg(vb, inner):
    """An SVG document of the given viewBox around inner."""
    return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{vb}">{inner}\n</svg>'
