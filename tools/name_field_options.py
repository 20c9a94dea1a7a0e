#!/usr/bin/env python3
"""Writes a field declaration's positional options as named FieldOptions.

    tools/name_field_options.py [--check]

`CFloatField fld_x {this, "fld_x", true, 0.0, 43700, true, 0, 0, FileVersion::First}` becomes
`CFloatField fld_x {this, "fld_x", FieldOptions().code(43700).calculated()}`, for every kind of
field (amount, rate, percentage, whole number, box, text, date, point in time, a retired amount),
declared with an owner and a key or without, with braces or as a local with parentheses, in every
tracked source; the lines it writes build each field exactly as the positional constructors of
earlier editions did (the field layout tests tell). Only literal flags are read; what it cannot
place is left as it is and named. Run clang-format on what it changes. With --check it changes
nothing and fails when a declaration is left positional, rewritable or not.
"""
import collections
import re
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

KINDS = ('CFloatField', 'CPercentField', 'CRateField', 'CIntField', 'CBoolField', 'CStringField',
         'CDateField', 'CDateTimeField', 'CFloatFieldNotused')
FIELD = '|'.join(KINDS)
TYPES = (r'\b(' + FIELD + r'|(?:WrittenByCalculation|RuleFigure)<\s*(' + FIELD
         + r')\s*(?:,[^<>]*)?>)')
# A braced declaration of one field or several, whose arguments may hold one level of braces (a
# version range, a lambda's body); an array's, each element braced; and a local built with
# parentheses, `CFloatField field(7.0);`.
BRACED = r'\{((?:[^{};]|\{[^{}]*\})*)\}'
PARENS = r'\(([^();]*(?:\([^();]*\)[^();]*)*)\)'
DECL = re.compile(TYPES + r'(\s+\w+\s*' + BRACED + r'(?:\s*,\s*\w+\s*' + BRACED + r')*)', re.S)
ARRAY = re.compile(TYPES + r'(\s+\w+\s*\[[^\];]*\]\s*\{\s*' + BRACED + r'(?:\s*,\s*' + BRACED
                   + r')*\s*\})', re.S)
LOCAL = re.compile(TYPES + r'(\s+\w+' + PARENS + r'(?:\s*,\s*\w+' + PARENS + r')*)(?=\s*;)', re.S)
DECLARATOR = {'braces': re.compile(r'(\w+)\s*' + BRACED, re.S),
              'element': re.compile(r'()' + BRACED, re.S),
              'parens': re.compile(r'(\w+)' + PARENS, re.S)}

# The positional arguments each kind's constructors took, by their count.
AMOUNT = {7: ('entry', 'default', 'code', 'calc', 'attr', 'extra', 'since'),
          5: ('default', 'code', 'entry', 'since', 'attr'),
          4: ('default', 'code', 'entry', 'since'),
          2: ('default', 'code'),
          1: ('default',)}
ORDERS = {
    'CFloatField': AMOUNT,
    'CRateField': AMOUNT,
    'CPercentField': {n: a for n, a in AMOUNT.items() if n != 5},
    'CIntField': {5: ('code', 'default', 'attr', 'extra', 'since'),
                  3: ('code', 'default', 'attr'),
                  2: ('default', 'attr'),
                  1: ('default',)},
    'CBoolField': {5: ('code', 'default', 'attr', 'extra', 'since'),
                   2: ('code', 'default'),
                   1: ('code',)},
    'CStringField': {4: ('code', 'text', 'maxlen', 'since'),
                     2: ('text', 'maxlen'),
                     1: ('text',)},
    'CDateField': {5: ('date', 'entry', 'attr', 'extra', 'since'),
                   2: ('code', 'attr'),
                   1: ('attr',)},
    'CDateTimeField': {3: ('code', 'attr', 'since'),
                       1: ('attr',)},
    'CFloatFieldNotused': {2: ('since', 'last')},
}
AMOUNTS = ('CFloatField', 'CPercentField', 'CRateField')
VERSION_RANGE = re.compile(r'(?:CFloatField::)?VersionRange\s*\{([^{},]*),([^{},]*)\}', re.S)
TYPE_WORDS = {'int', 'double', 'bool', 'unsigned', 'const', 'char', 'float', 'long', 'void',
              'auto'}


def split_args(text):
    args, depth, cur = [], 0, ''
    for ch in text:
        if ch in '(<[{':
            depth += 1
        elif ch in ')>]}':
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


def read(kind, a):
    """The options the positional args a of a field of kind gave, or None."""
    if len(a) == 1 and kind in AMOUNTS:
        r = VERSION_RANGE.fullmatch(a[0])
        if r:
            return dict(since=r.group(1).strip(), last=r.group(2).strip())
    order = ORDERS[kind].get(len(a))
    if order is None:
        return None
    o = dict(zip(order, a))
    for flag in ('entry', 'calc'):
        if flag in o:
            o[flag] = truth(o[flag])
            if o[flag] is None:
                return None
    if 'date' in o:
        d = re.fullmatch(r'QDate\s*\((.*)\)', o.pop('date'), re.S)
        if not d:
            return None
        parts = split_args(d.group(1))
        if len(parts) not in (0, 3):
            return None
        if parts:
            o['date'] = ', '.join(parts)
    for v in o.values():
        if isinstance(v, str) and v.startswith('"') and '\\' in v:
            return None
    return o


def named(o):
    parts = []
    if o.get('code', '0') != '0': parts.append('.code(%s)' % o['code'])
    if o.get('entry', True) is False: parts.append('.noEntry()')
    if o.get('calc', False): parts.append('.calculated()')
    attr = {'1': 'FieldAttr::Keep'}.get(o.get('attr', '0'), o.get('attr', '0'))
    if attr not in ('0', 'FieldAttr::Normal'):
        parts.append('.attr(%s)' % attr)
    if o.get('extra', '0') != '0': parts.append('.extra(%s)' % o['extra'])
    if o.get('since', 'FileVersion::First') not in ('FileVersion::First', '65536'):
        parts.append('.storedSince(%s)' % o['since'])
    if 'last' in o and o['last'] != 'FileVersion::LastPossible':
        parts.append('.storedUntil(%s)' % o['last'])
    if o.get('default', '0') not in ('0', '0.0', '0.'):
        parts.append('.defaultValue(%s)' % o['default'])
    if o.get('text', '""') != '""': parts.append('.defaultText(%s)' % o['text'])
    if 'date' in o: parts.append('.defaultDate(%s)' % o['date'])
    if o.get('maxlen', '0') != '0': parts.append('.maxLength(%s)' % o['maxlen'])
    return 'FieldOptions()' + ''.join(parts) if parts else ''


def is_owner(a):
    return a in ('this', 'owner', '*this') or a.startswith('&')


def is_hold(a):
    return a.startswith('TypedHold::') or re.fullmatch(r'[A-Za-z_]\w*\s*\(.*\)', a, re.S) is not None


def rewrite(kind, args, constants=()):
    """The declaration's arguments with its options named; the same list when they are named
    already (a FieldOptions built there, or one of the file's constants); None when they are
    positional and cannot be placed."""
    head, rest = [], args
    if rest and is_owner(rest[0]):
        if len(rest) < 2:
            return None
        head, rest = rest[:2], rest[2:]
        if rest and kind in AMOUNTS + ('CFloatFieldNotused',) and is_hold(rest[0]):
            head, rest = head + [rest[0]], rest[1:]
    if not rest or (len(rest) == 1 and (rest[0].startswith('FieldOptions()')
                                         or rest[0].split('(')[0].strip() in constants)):
        return args
    o = read(kind, rest)
    if o is None:
        return None
    options = named(o)
    return head + ([options] if options else [])


def convert(text, stats, left=None):
    """text with every field declaration's options named. stats counts the kinds rewritten and
    those left; left, when given, gets the line of each declaration left positional."""
    # The options a file names once, `static constexpr FieldOptions kRetired = ...`, or works.
    constants = set(re.findall(r'\bFieldOptions\s+(\w+)\s*[=({]', text))

    def declarator(kind, form, m, at):
        whole = m.group(0)
        args = split_args(m.group(2))
        # A declaration quoted in a comment, `{this, "fld_x", ...}`, is not one.
        if any('...' in a or '//' in a for a in args):
            return whole
        if form == 'parens' and (not args or any(
                set(re.findall(r'\w+', a)) & TYPE_WORDS or re.search(r'\w\s+\w', a)
                for a in args)):
            return whole  # a function's declaration, not a field's
        done = rewrite(kind, args, constants)
        if done is None:
            stats['left ' + kind + ' ' + str(len(args))] += 1
            if left is not None:
                left.append(text[:at].count('\n') + 1)
            return whole
        if done == args:
            return whole
        stats[kind] += 1
        return (m.group(1) + ' ' if m.group(1) else '') + '{' + ', '.join(done) + '}'

    def replace(m, form):
        kind = (m.group(2) or m.group(1)).strip()
        list_ = m.group(3)
        if form == 'element':  # the elements, within the array's own braces
            start = list_.index('{') + 1
            head, list_ = list_[:start], list_[start:]
        else:
            head, start = '', 0
        fields = head + DECLARATOR[form].sub(
            lambda d: declarator(kind, form, d, m.start(3) + start + d.start()), list_)
        type_ = m.group(1)
        if kind == 'CFloatFieldNotused' and fields != m.group(3):
            type_ = type_.replace('CFloatFieldNotused', 'CFloatField')
        return type_ + fields

    text = ARRAY.sub(lambda m: replace(m, 'element'), text)
    text = DECL.sub(lambda m: replace(m, 'braces'), text)
    return LOCAL.sub(lambda m: replace(m, 'parens'), text)


def main():
    check = sys.argv[1:] == ['--check']
    files = subprocess.check_output(
        ['git', '-C', str(ROOT), 'ls-files', '*.h', '*.cpp'], text=True).split()
    stats = collections.Counter()
    changed, unplaced = [], []
    for f in files:
        path = ROOT / f
        s = path.read_text(encoding='utf-8')
        left = []
        t = convert(s, stats, left)
        unplaced += ['%s:%d: a positional declaration it cannot name' % (f, n) for n in left]
        if t != s:
            changed.append(f)
            if not check:
                path.write_text(t, encoding='utf-8')
    for f in changed:
        print(f)
    for line in unplaced:
        print(line, file=sys.stderr)
    return 1 if check and (changed or unplaced) else 0


if __name__ == '__main__':
    sys.exit(main())
