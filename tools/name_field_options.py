#!/usr/bin/env python3
"""Writes a field declaration's positional options as named FieldOptions.

    tools/name_field_options.py [--check]

`CFloatField fld_x {this, "fld_x", true, 0.0, 43700, true, 0, 0, FileVersion::First}` becomes
`CFloatField fld_x {this, "fld_x", FieldOptions().code(43700).calculated()}`, for the amount,
rate, percentage, whole-number, box and text fields of every tracked source outside tests/, and
the lines it writes keep each field exactly as it was built (the field layout tests tell). Only
literal flags are read; what it cannot place is left as it is. Run clang-format on what it
changes. With --check it changes nothing and fails when a declaration is left to rewrite.
"""
import collections
import re
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

TYPES = r'\b(CFloatField|CPercentField|CRateField|CIntField|CBoolField|CStringField|(?:WrittenByCalculation|RuleFigure)<\s*(CFloatField|CPercentField|CRateField|CIntField|CBoolField|CStringField)\s*(?:,[^<>]*)?>)'
DECL = re.compile(TYPES + r'(\s+\w+\s*)\{([^{};]*)\}', re.S)

def split_args(text):
    args, depth, cur = [], 0, ''
    for ch in text:
        if ch in '(<[':
            depth += 1
        elif ch in ')>]':
            depth -= 1
        if ch == ',' and depth == 0:
            args.append(cur.strip()); cur = ''
        else:
            cur += ch
    if cur.strip():
        args.append(cur.strip())
    return args

def truth(a):
    if a in ('true', '1'): return True
    if a in ('false', '0'): return False
    return None

ZERO_NUM = {'0', '0.0', '0.', '-0.0'} - {'-0.0'}

def options(kind, a):
    """Named options for the positional args a of a field of kind, or None."""
    o = {}
    n = len(a)
    if kind in ('CFloatField', 'CPercentField', 'CRateField'):
        if n == 7:
            e = truth(a[0]); c = truth(a[3])
            if e is None or c is None: return None
            o = dict(entry=e, default=a[1], code=a[2], calc=c, attr=a[4], extra=a[5], since=a[6])
        elif n == 5 and kind != 'CPercentField':
            e = truth(a[2])
            if e is None: return None
            o = dict(default=a[0], code=a[1], entry=e, since=a[3], attr=a[4])
        elif n == 4:
            e = truth(a[2])
            if e is None: return None
            o = dict(default=a[0], code=a[1], entry=e, since=a[3])
        elif n == 2:
            o = dict(default=a[0], code=a[1])
        else:
            return None
    elif kind == 'CIntField':
        if n == 5:
            o = dict(code=a[0], default=a[1], attr=a[2], extra=a[3], since=a[4])
        elif n == 3:
            o = dict(code=a[0], default=a[1], attr=a[2])
        elif n == 2:
            o = dict(default=a[0], attr=a[1])
        else:
            return None
    elif kind == 'CBoolField':
        if n == 5:
            o = dict(code=a[0], default=a[1], attr=a[2], extra=a[3], since=a[4])
        elif n == 2:
            o = dict(code=a[0], default=a[1])
        else:
            return None
    elif kind == 'CStringField':
        if n == 4:
            o = dict(code=a[0], text=a[1], maxlen=a[2], since=a[3])
        elif n == 2:
            o = dict(text=a[0], maxlen=a[1])
        else:
            return None
    for v in o.values():
        if isinstance(v, str) and (v == '...' or v.startswith('"') and '\\' in v):
            return None
    parts = []
    if o.get('code', '0') != '0': parts.append('.code(%s)' % o['code'])
    if o.get('entry', True) is False: parts.append('.noEntry()')
    if o.get('calc', False): parts.append('.calculated()')
    attr = {'1': 'FieldAttr::Keep'}.get(o.get('attr', '0'), o.get('attr', '0'))
    if attr not in ('0', 'FieldAttr::Normal'):
        parts.append('.attr(%s)' % attr)
    if o.get('extra', '0') != '0': parts.append('.extra(%s)' % o['extra'])
    if o.get('since', 'FileVersion::First') != 'FileVersion::First':
        parts.append('.storedSince(%s)' % o['since'])
    d = o.get('default', '0')
    if d not in ('0', '0.0'): parts.append('.defaultValue(%s)' % d)
    t = o.get('text', '""')
    if t != '""': parts.append('.defaultText(%s)' % t)
    m = o.get('maxlen', '0')
    if m != '0': parts.append('.maxLength(%s)' % m)
    return 'FieldOptions()' + ''.join(parts) if parts else ''

def convert(text, stats):
    def repl(m):
        whole = m.group(0)
        kind = m.group(2) or m.group(1)
        kind = kind.strip()
        args = split_args(m.group(4))
        head = []
        rest = args
        if rest and rest[0] == 'this':
            if len(rest) < 2 or not re.fullmatch(r'"[^"\\]*"', rest[1]):
                return whole
            head, rest = rest[:2], rest[2:]
        elif rest and (rest[0].startswith('&') or rest[0] == 'owner'):
            return whole
        if rest and rest[0].startswith('TypedHold::'):
            if not head:
                return whole
            head, rest = head + [rest[0]], rest[1:]
        if not rest:
            return whole
        named = options(kind, rest)
        if named is None:
            stats['left ' + kind + ' ' + str(len(rest))] += 1
            return whole
        stats[kind] += 1
        inner = ', '.join(head + ([named] if named else []))
        return m.group(1) + m.group(3) + '{' + inner + '}'
    return DECL.sub(repl, text)

def main():
    check = sys.argv[1:] == ['--check']
    files = subprocess.check_output(
        ['git', '-C', str(ROOT), 'ls-files', '*.h', '*.cpp'], text=True).split()
    stats = collections.Counter()
    changed = []
    for f in files:
        if f.startswith('tests/'):
            continue
        path = ROOT / f
        s = path.read_text(encoding='utf-8')
        t = convert(s, stats)
        if t != s:
            changed.append(f)
            if not check:
                path.write_text(t, encoding='utf-8')
    for f in changed:
        print(f)
    return 1 if check and changed else 0


if __name__ == '__main__':
    sys.exit(main())
