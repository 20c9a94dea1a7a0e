"""tools/boundpages.py on a small tree: which hand-written page classes it takes for boilerplate,
and its conversion, which leaves the class to the generator."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

import pagegen_check_test

SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

HEADER = '''#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class %(page)s;
}

class %(page)s : public DesignedPage<BaseTaxPage, Ui::%(page)s>
{
    Q_OBJECT

public:
    %(page)s(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};
'''

SOURCE_FILE = '''#include "%(page)s.h"

#include "TaxData_Demo.h"
#include "ui_%(page)s.h"

%(page)s::%(page)s(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void %(page)s::AssociateFormData()
{
    if (!formAs<TaxData_Demo>())
        return;
%(rule)s    bindByObjectName(this);
}
'''

TABLE = '''from pagegen.rows import Amount
LAYOUT = 'worksheet'
HEADING = 'Demo'
ROWS = [Amount('fld_amount', 'Amount')]
'''


class BoundPages(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.root)
        shutil.copytree(os.path.join(SOURCE, 'tools', 'pagegen'),
                        os.path.join(self.root, 'tools', 'pagegen'))
        shutil.copy(os.path.join(SOURCE, 'tools', 'boundpages.py'),
                    os.path.join(self.root, 'tools'))
        os.makedirs(os.path.join(self.root, 'fedforms', 'pages'))
        # A page that only checks its form and binds, and one with an exception of its own.
        self.page('TaxForm_Demo_tab1', '')
        self.page('TaxForm_Demo_tab2', '    m_ui->fld_amount->m_nDecimals = 4;\n')

    def page(self, name, rule):
        values = {'page': name, 'rule': rule}
        self.write('fedforms/pages/%s.h' % name, HEADER % values)
        self.write('fedforms/pages/%s.cpp' % name, SOURCE_FILE % values)
        self.write('tools/pages/%s.py' % name, TABLE)

    # Files of the copied tree, as the generator's tests write and read them.
    write = pagegen_check_test.PageGenerator.write
    read = pagegen_check_test.PageGenerator.read

    def run_tool(self, *args):
        return subprocess.run([sys.executable, os.path.join(self.root, 'tools', 'boundpages.py')]
                              + list(args), capture_output=True, text=True)

    def test_only_the_page_without_exceptions_is_boilerplate_until_converted(self):
        listed = self.run_tool()
        self.assertEqual(listed.stdout,
                         'fedforms/pages/TaxForm_Demo_tab1.h\tchecked\tTaxData_Demo\n')
        checked = self.run_tool('--check')
        self.assertEqual(checked.returncode, 1)
        self.assertIn('TaxForm_Demo_tab1', checked.stderr)
        self.assertNotIn('TaxForm_Demo_tab2', checked.stderr)

        self.assertEqual(self.run_tool('--convert', 'TaxForm_Demo_tab1').returncode, 0)
        self.assertIn("LAYOUT = 'worksheet'\nFORM_CLASS = 'TaxData_Demo'\n",
                      self.read('tools/pages/TaxForm_Demo_tab1.py'))
        self.assertIn('public BoundFormPage<TaxData_Demo, Ui::TaxForm_Demo_tab1>',
                      self.read('fedforms/pages/TaxForm_Demo_tab1.h'))
        self.assertIn('m_nDecimals = 4', self.read('fedforms/pages/TaxForm_Demo_tab2.cpp'))
        self.assertEqual(self.run_tool('--check').returncode, 0)

    def test_a_page_that_names_no_form_must_be_given_one(self):
        self.write('fedforms/pages/TaxForm_Demo_tab1.cpp',
                   (SOURCE_FILE % {'page': 'TaxForm_Demo_tab1', 'rule': ''}).split('\nvoid ')[0])
        self.write('fedforms/pages/TaxForm_Demo_tab1.h',
                   self.read('fedforms/pages/TaxForm_Demo_tab1.h').replace(
                       '\n    void AssociateFormData() override;\n', ''))
        refused = self.run_tool('--convert', 'TaxForm_Demo_tab1')
        self.assertEqual(refused.returncode, 1)
        self.assertIn('TaxForm_Demo_tab1: name its form: PAGE=FORM', refused.stderr)
        self.assertEqual(self.run_tool('--convert', 'TaxForm_Demo_tab1=TaxData_Demo').returncode,
                         0)
        self.assertIn("FORM_CLASS = 'TaxData_Demo'", self.read('tools/pages/TaxForm_Demo_tab1.py'))


if __name__ == '__main__':
    unittest.main()
