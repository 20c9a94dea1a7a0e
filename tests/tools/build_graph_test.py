"""The build's own graph, read from ninja: cleaning the build deletes no file of the source tree,
each page form written from a table reaches its page's object through declared outputs, so the
first build after a changed table compiles the new page and embeds the new printed layout, and
a changed page recompiles that page and the embedded layout and nothing else.

    build_graph_test.py <ninja> <build folder> <source folder>
"""

import functools
import os
import subprocess
import sys
import unittest

NINJA, BUILD, SOURCE = sys.argv[1], os.path.realpath(sys.argv[2]), os.path.realpath(sys.argv[3])
PRINT_LINES = 'printengine/src/quillora/makereport/PageLines.tsv'


def ninja_tool(*args):
    return subprocess.run([NINJA, '-C', BUILD, '-t'] + list(args), capture_output=True, text=True,
                          check=True).stdout


def query(targets):
    """{target: {section: its lines}} for the sections ("input:", "outputs:") of one ninja
    query."""
    found, current, section = {}, None, None
    if not targets:
        return found
    for line in ninja_tool('query', *targets).splitlines():
        if not line.startswith(' '):
            current, section = line.rstrip(':'), None
            found[current] = {}
        elif not line.startswith('    '):
            # A section opens two spaces in ("input: RULE", "outputs:"); its lines stand four in.
            section = line.strip().split(':')[0] + ':'
            found[current][section] = []
        elif section:
            found[current][section].append(line.strip())
    return found


def outputs_of(targets):
    """{target: the outputs that take it as an input}."""
    return {target: sections.get('outputs:', []) for target, sections in query(targets).items()}


def within(path, folder):
    return os.path.commonpath([path, folder]) == folder


@functools.lru_cache(maxsize=None)
def node(path):
    """A path as ninja names its node: relative inside the build folder, absolute outside."""
    path = os.path.normpath(os.path.join(BUILD, path))
    return os.path.relpath(path, BUILD) if within(path, BUILD) else path


def inputs_of(targets):
    """{target: the inputs whose change reruns its rule}: explicit and implicit, not order-only."""
    return {target: {node(line.lstrip('| ')) for line in sections.get('input:', [])
                     if not line.startswith('||')}
            for target, sections in query(targets).items()}


def split_unescaped(text, separator):
    """text split at each separator that no $ escapes, with the escapes read."""
    parts, part, i = [], '', 0
    while i < len(text):
        if text[i] == '$' and i + 1 < len(text):
            part += text[i + 1]
            i += 2
        elif text.startswith(separator, i):
            parts.append(part)
            part, i = '', i + len(separator)
        else:
            part += text[i]
            i += 1
    return parts + [part]


def discovered_dependents():
    """{file: the outputs rerun when it changes} for what ninja learns only while building: the
    compilers' dependencies in its log, and the depfiles of rules that keep no log (Qt's
    automatic moc and uic steps). A rule's every output counts: all are rewritten together."""
    dependents = {}
    current = None
    for line in ninja_tool('deps').splitlines():
        if line and not line.startswith(' '):
            current = node(line.split(':')[0])
        elif line.strip() and current:
            dependents.setdefault(node(line.strip()), set()).add(current)
    with open(os.path.join(BUILD, 'build.ninja')) as manifest:
        outputs = []
        for line in manifest:
            if line.startswith('build '):
                line = line[len('build '):].rstrip('\n')
                line = line.replace('${cmake_ninja_workdir}', BUILD + '/')
                outputs = [node(out) for out in split_unescaped(line, ': ')[0].split(' ')
                           if out and out != '|']
            elif not line.startswith(' '):
                outputs = []
            elif line.startswith('  depfile = ') and outputs:
                try:
                    with open(line.split('=', 1)[1].strip()) as depfile:
                        text = depfile.read().replace('\\\n', ' ')
                except OSError:
                    continue
                for dependency in text.partition(': ')[2].split():
                    dependents.setdefault(node(dependency), set()).update(outputs)
    return dependents


def rerun_after(changed):
    """Every output that the build reruns after the files changed change, as if each rule
    rewrote all its outputs."""
    dependents = discovered_dependents()
    reached, frontier = set(changed), set(changed)
    while frontier:
        candidates = {out for outs in outputs_of(sorted(frontier)).values() for out in outs}
        candidates = {node(out) for out in candidates} - reached
        rerun = {out for out, ins in inputs_of(sorted(candidates)).items() if ins & reached}
        for changed_file in frontier:
            rerun |= dependents.get(changed_file, set())
        frontier = {node(out) for out in rerun} - reached
        reached |= frontier
    return reached


def generated_outputs():
    return subprocess.run(
        [sys.executable, os.path.join(SOURCE, 'tools', 'pagegen', 'generate.py'), '--outputs'],
        capture_output=True, text=True, check=True).stdout.split()


class BuildGraph(unittest.TestCase):
    def test_no_declared_output_lies_in_the_source_tree(self):
        faults = []
        for line in ninja_tool('targets', 'all').splitlines():
            output, _, rule = line.rpartition(': ')
            if not output or rule == 'phony':
                continue
            path = os.path.realpath(os.path.join(BUILD, output))
            if within(path, SOURCE) and not within(path, BUILD):
                faults.append(os.path.relpath(path, SOURCE))
        self.assertEqual(sorted(faults), [], 'cleaning the build deletes these sources')

    def test_a_changed_page_recompiles_its_page_and_the_embedded_layout_alone(self):
        # A caption edit rewrites the page's form and the printed layout, and touches their
        # stamps; no automatic moc or uic step may run again, which would leave the dialogs'
        # ui_ headers looking stale and recompile them all. The layout's objects are the
        # embedded layout and the table of typable keys written from it.
        form = next(rel for rel in generated_outputs() if rel.startswith('fedforms/'))
        stamps = ['pagestamps/%s.stamp' % rel for rel in (form, PRINT_LINES)]
        made = outputs_of(stamps)
        header = 'ui_%s.h' % os.path.splitext(os.path.basename(form))[0]
        # The page's object, through its ui_ header, and the layout's two.
        written = [out for out in made[stamps[0]] if os.path.basename(out) == header]
        written += [out for out in made[stamps[1]] if out.endswith('.cpp')]
        expected = sorted({node(out) for outs in outputs_of(written).values() for out in outs
                           if out.endswith('.o')})
        self.assertEqual(len(expected), 3, expected)
        reached = rerun_after(stamps)
        self.assertEqual(sorted(out for out in reached if out.endswith('.o')), expected)
        self.assertEqual(sorted(out for out in reached if out.endswith('_autogen/timestamp')), [])

    def test_each_generated_form_reaches_its_page_object(self):
        forms = [rel for rel in generated_outputs() if rel != PRINT_LINES]
        stamps = {'pagestamps/%s.stamp' % rel: rel for rel in forms}
        stamp_outputs = outputs_of(stamps)
        headers = {}
        for stamp, rel in stamps.items():
            name = 'ui_%s.h' % os.path.splitext(os.path.basename(rel))[0]
            for output in stamp_outputs.get(stamp, []):
                if os.path.basename(output) == name and not os.path.isabs(output):
                    headers[output] = rel
        header_outputs = outputs_of(headers)
        compiled = {headers[h] for h, outs in header_outputs.items()
                    if any(out.endswith('.o') for out in outs)}
        self.assertEqual(sorted(set(forms) - compiled), [],
                         'these forms reach no page object through the build')
        print_stamp = 'pagestamps/%s.stamp' % PRINT_LINES
        print_outputs = [os.path.relpath(os.path.realpath(os.path.join(BUILD, out)), BUILD)
                         for out in outputs_of([print_stamp])[print_stamp]]
        self.assertIn('Resources/pressel.jar', print_outputs)
        # The program embeds the printed layout too: the same build must embed the new one.
        embedded = sorted({os.path.join(BUILD, out) for out in print_outputs
                           if out.endswith('.cpp')})
        self.assertTrue(embedded, 'the printed layout reaches no embedded resource')
        self.assertTrue(any(out.endswith('.o') for outs in outputs_of(embedded).values()
                            for out in outs), 'the embedded layout is compiled into nothing')


if __name__ == '__main__':
    unittest.main(argv=sys.argv[:1])
