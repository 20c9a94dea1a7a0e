"""Every row of every page table gets the widget its state asks for: an amount the user types is
enabled and writable, a calculated one read-only, one only shown disabled; a text, check, list or
date the table disables is disabled. A layout that drops a row's state fails here."""

import dataclasses
import os
import sys
import unittest
import xml.etree.ElementTree as ElementTree

SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(SOURCE, 'tools', 'pagegen'))
sys.dont_write_bytecode = True

import generate  # noqa: E402
from pagegen import rows  # noqa: E402

ENTRY, CALCULATED, DISPLAY = 'entry', 'calculated', 'display'


def expected_states(value, out):
    """{object name: state} of every widget the rows in value (nested in any list, tuple or
    dict of the table) ask for."""
    if isinstance(value, (list, tuple)):
        for item in value:
            expected_states(item, out)
    elif isinstance(value, dict):
        for item in value.values():
            expected_states(item, out)
    elif isinstance(value, rows.Amount):
        out.setdefault(value.key, set()).add(value.state)
        if value.specify:
            out.setdefault(value.specify, set()).add(value.specify_state)
        if value.check:
            expected_states(value.check, out)
    elif isinstance(value, rows.Total):
        out.setdefault(value.key, set()).add(value.state)
    elif isinstance(value, rows.Across):
        for key in value.keys:
            out.setdefault(key, set()).add(CALCULATED)
    elif isinstance(value, (rows.Text, rows.Check, rows.Combo, rows.Date)):
        out.setdefault(value.key, set()).add(ENTRY if value.enabled else DISPLAY)
    elif dataclasses.is_dataclass(value) and not isinstance(value, type):
        for field in dataclasses.fields(value):
            expected_states(getattr(value, field.name), out)
    return out


def widget_state(widget):
    props = {p.get('name'): p for p in widget.findall('property')}

    def flag(name):
        prop = props.get(name)
        return prop is not None and prop.findtext('bool') == 'true'

    enabled = props.get('enabled')
    if enabled is not None and enabled.findtext('bool') == 'false':
        return DISPLAY
    return CALCULATED if flag('readOnly') else ENTRY


def page_forms():
    """(table path, {object name: table states}, {object name: widget states}) of every page."""
    for page, path, province in generate.tables():
        table = generate.load(page, path)
        text = generate.render(page, path, table)
        root = ElementTree.fromstring(text.split('\n', 2)[2] if text.startswith('<?xml') else text)
        widgets = {}
        for widget in root.iter('widget'):
            widgets.setdefault(widget.get('name'), []).append(widget_state(widget))
        wanted = expected_states(list(vars(table).values()), {})
        # A table's READ_ONLY names the texts and dates a calculation fills.
        for key in getattr(table, 'READ_ONLY', ()):
            wanted[key] = {CALCULATED}
        yield path, wanted, widgets


class PageRowStates(unittest.TestCase):
    def test_every_widget_has_the_state_of_its_table_row(self):
        faults = []
        for path, wanted, widgets in page_forms():
            for name, states in sorted(wanted.items()):
                if len(states) != 1:
                    faults.append('%s: %s has rows of states %s' % (path, name, sorted(states)))
                    continue
                state = next(iter(states))
                shown = widgets.get(name, [])
                if not shown:
                    faults.append('%s: no widget %s' % (path, name))
                for got in shown:
                    if got != state:
                        faults.append('%s: %s is %s, its row says %s' % (path, name, got, state))
        self.assertEqual(faults, [], '\n' + '\n'.join(faults))

    def test_a_dropped_state_is_caught(self):
        form = ElementTree.fromstring(
            '<ui><widget class="DoubleLineEdit" name="fld_total"/></ui>')
        self.assertEqual(widget_state(form.find('widget')), ENTRY)
        wanted = expected_states([rows.Amount('fld_total', state=CALCULATED)], {})
        self.assertEqual(wanted, {'fld_total': {CALCULATED}})


if __name__ == '__main__':
    unittest.main()
