#!/usr/bin/env python3
"""Regenerates every picture, symbol file and sound recipe under assets/ from the art scripts.

    tools/art/build_all.py            run every tools/art/*.py script and write what changed
    tools/art/build_all.py --check    regenerate into a temporary copy and fail, naming the files,
                                      when the committed assets are not what the scripts write

Each script runs on its own in a scratch copy of the repository (its assets/ copied, the rest
linked), so the driver sees exactly which files each one writes, whatever way it writes them.
The check fails when
  - a committed file would change (someone edited a generated file by hand, or a script changed
    and its output was not committed),
  - a script writes a file that is not committed,
  - two scripts write one file (each file has exactly one owner),
  - a committed asset has no script that writes it,
  - a script fails or deletes an asset.
Scripts run with a random hash seed each time, so output that leans on set or dict order, the
clock or random state shows up as a change.
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, '..', '..'))
ASSETS = 'assets'
# Files under assets/ that are written by hand, not drawn: the format's own description.
HAND_WRITTEN = {'assets/README.md'}
# Any mtime a script leaves alone; every file is set to it before each script runs.
UNTOUCHED_NS = 1_000_000_000


def scripts():
    """Every art script in tools/art, in name order (the driver and the kit excluded)."""
    own = os.path.basename(__file__)
    return sorted(f for f in os.listdir(HERE) if f.endswith('.py') and f != own)


def committed_assets():
    """The asset files git knows (the working tree's files when not in a git checkout)."""
    try:
        out = subprocess.run(['git', '-C', REPO, 'ls-files', '-z', ASSETS], check=True,
                             capture_output=True, text=True).stdout
        return sorted(p for p in out.split('\0') if p)
    except (OSError, subprocess.CalledProcessError):
        return sorted(walk(REPO))


def walk(root):
    """Paths of the files under root/assets, relative to root, with '/' separators."""
    found = []
    for d, _, files in os.walk(os.path.join(root, ASSETS)):
        for f in files:
            found.append(os.path.relpath(os.path.join(d, f), root).replace(os.sep, '/'))
    return found


def read(path):
    try:
        with open(path, 'rb') as f:
            return f.read()
    except FileNotFoundError:
        return None


def scratch_copy(tmp):
    """A copy of the repository the scripts may write into: assets/ and tools/art copied, every
    other top-level entry linked (scripts read sources such as src/ but never write them)."""
    for name in sorted(os.listdir(REPO)):
        if name in (ASSETS, 'tools', '.git'):
            continue
        os.symlink(os.path.join(REPO, name), os.path.join(tmp, name))
    shutil.copytree(os.path.join(REPO, ASSETS), os.path.join(tmp, ASSETS), symlinks=True)
    os.mkdir(os.path.join(tmp, 'tools'))
    for name in sorted(os.listdir(os.path.join(REPO, 'tools'))):
        if name != 'art':
            os.symlink(os.path.join(REPO, 'tools', name), os.path.join(tmp, 'tools', name))
    shutil.copytree(HERE, os.path.join(tmp, 'tools', 'art'),
                    ignore=shutil.ignore_patterns('__pycache__', '*.pyc'))


def run_all(tmp, names):
    """Runs each script in the scratch copy; returns ({file: [scripts that wrote it]}, problems)."""
    owners, problems = {}, []
    env = dict(os.environ, PYTHONDONTWRITEBYTECODE='1')
    env.pop('PYTHONHASHSEED', None)
    for name in names:
        before = set(walk(tmp))
        for p in before:
            os.utime(os.path.join(tmp, p), ns=(UNTOUCHED_NS, UNTOUCHED_NS))
        done = subprocess.run([sys.executable, os.path.join(tmp, 'tools', 'art', name)], cwd=tmp,
                              env=env, capture_output=True, text=True)
        if done.returncode != 0:
            problems.append(f'{name} failed (exit {done.returncode}):\n{done.stderr.rstrip()}')
        after = set(walk(tmp))
        for p in sorted(before - after):
            problems.append(f'{name} deletes {p}')
        for p in sorted(after):
            if p not in before or os.stat(os.path.join(tmp, p)).st_mtime_ns != UNTOUCHED_NS:
                owners.setdefault(p, []).append(name)
    return owners, problems


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    ap.add_argument('--check', action='store_true', help='change nothing; fail when regenerating would')
    args = ap.parse_args()

    names = scripts()
    committed = committed_assets()
    with tempfile.TemporaryDirectory(prefix='zorvik-art-') as tmp:
        scratch_copy(tmp)
        owners, problems = run_all(tmp, names)
        changed, new = [], []
        for p in sorted(owners):
            made, have = read(os.path.join(tmp, p)), read(os.path.join(REPO, p))
            if made != have:
                (changed if have is not None else new).append(p)
            if not args.check and made != have:
                dest = os.path.join(REPO, p)
                os.makedirs(os.path.dirname(dest), exist_ok=True)
                shutil.copyfile(os.path.join(tmp, p), dest)

    shared = {p: o for p, o in owners.items() if len(o) > 1}
    orphans = [p for p in committed if p not in owners and p not in HAND_WRITTEN]
    committed_set = set(committed)
    untracked = [p for p in sorted(owners) if p not in committed_set]

    report = []
    report += problems
    report += [f'written by {len(o)} scripts ({", ".join(o)}): {p}' for p, o in sorted(shared.items())]
    report += [f'no script writes this committed file: {p}' for p in orphans]
    if args.check:
        report += [f'would change: {p} (by {", ".join(owners[p])})' for p in changed if p in committed_set]
        report += [f'written but not committed: {p} (by {", ".join(owners[p])})' for p in untracked]
    else:
        for p in changed + new:
            print(f'wrote {p}')
        for p in untracked:
            print(f'not committed yet (git add it): {p}')
    for line in report:
        print(line, file=sys.stderr)
    print(f'{len(names)} scripts, {len(owners)} files written, {len(committed)} committed assets: '
          + ('ok' if not report else f'{len(report)} problem(s)'))
    return 1 if report else 0


if __name__ == '__main__':
    sys.exit(main())
