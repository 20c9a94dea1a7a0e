package quillora.makereport;

import com.itextpdf.text.BaseColor;
import com.itextpdf.text.Document;
import com.itextpdf.text.DocumentException;
import com.itextpdf.text.Element;
import com.itextpdf.text.Font;
import com.itextpdf.text.Image;
import com.itextpdf.text.PageSize;
import com.itextpdf.text.Rectangle;
import com.itextpdf.text.pdf.BaseFont;
import com.itextpdf.text.pdf.PdfPCell;
import com.itextpdf.text.pdf.PdfPTable;
import com.itextpdf.text.pdf.PdfWriter;
import java.io.OutputStream;
import java.util.ArrayList;
import java.util.Collections;
import java.util.List;
import java.util.Map;
import java.util.Set;
import java.util.function.Function;

/**
 * The PDF of one person's return: the client letter when asked for, then one or more pages per
 * form, slip or note: its title, the person's identification and a table of its filled lines.
 */
public final class PdfReport
{
    private static final int FORM_T1 = 1;
    // Schedule A/B, the world income of a non-resident: a deemed resident reports it on the T1.
    private static final int FORM_SCHEDULE_AB = 167;
    // YT432, the Yukon First Nations tax of one who lived on a First Nation's settlement land.
    private static final int FORM_YT432 = 85;
    private static final int ANSWER_YES = 0;
    // The T1's choice of Yukon First Nation, kept as the index of its name.
    private static final String FIRST_NATION_KEY = "fld_iFirstNation";
    // The tax result forms (the return's, a re-file's, last year's): the program's own summary,
    // numbered as no CRA form, so titled by what they hold.
    private static final int[] TAX_RESULTS = {93, 159, 165};
    private static final int JURISDICTION_NON_RESIDENT = 14;
    private static final int JURISDICTION_SECTION_217 = 16;
    // The rental statement and the partnership form, whose rental entries are rents too.
    private static final int FORM_T776 = 12;
    private static final int FORM_T5013_PARTNERSHIP = 38;
    // The foreign tax credit form, one a country: each is titled by its country.
    private static final int FORM_T2209 = 35;
    private static final int PARTNERSHIP_ENTRIES = 4;
    private static final int PARTNERSHIP_RENTAL = 0;
    // A partnership entry's field: its key ends with the entry's number.
    private static final java.util.regex.Pattern ENTRY_KEY =
        java.util.regex.Pattern.compile("^fld_.*_([1-4])$");

    // Each font carries its base font: the PDF library otherwise looks the base font up for
    // every piece of text it measures and draws.
    private static final Font TEXT = font(BaseFont.HELVETICA, 9);
    private static final Font BOLD = font(BaseFont.HELVETICA_BOLD, 9);
    private static final Font TITLE = font(BaseFont.HELVETICA_BOLD, 12);
    private static final Font SMALL = font(BaseFont.HELVETICA, 7);

    private PersonRecord person;
    private PersonIdentity identity;
    private PersonRecord partner;
    private List<FormEntry> partnerEntries = new ArrayList<>();
    // Why a return carries no barcode, as the program tells it; null when it does not say.
    private String noBarcode;
    private String partnerNoBarcode;
    // The notes the pages show for what the return does, by the unique id of the form or slip.
    // Each note's name with the text the page put in it, "" for the page's own words.
    private Map<Integer, Map<String, String>> shownNotes = Collections.emptyMap();
    private Map<Integer, Map<String, String>> partnerShownNotes = Collections.emptyMap();
    private final boolean headerLine;
    private final boolean fullSin;
    private final boolean clientLetter;

    /** Helvetica or Helvetica Bold, as the PDF library's own family fonts of that style. */
    private static Font font(String name, float size)
    {
        try {
            return new Font(BaseFont.createFont(name, BaseFont.WINANSI, BaseFont.NOT_EMBEDDED), size);
        } catch (DocumentException | java.io.IOException e) {
            return new Font(Font.FontFamily.HELVETICA, size,
                name.equals(BaseFont.HELVETICA_BOLD) ? Font.BOLD : Font.NORMAL);
        }
    }

    public PdfReport(PersonRecord person, boolean headerLine, boolean fullSin, boolean clientLetter)
    {
        this.person = person;
        this.identity = PersonIdentity.of(person);
        this.headerLine = headerLine;
        this.fullSin = fullSin;
        this.clientLetter = clientLetter;
    }

    /** The spouse's return of a coupled return, printed after the person's own. */
    public void addPartner(PersonRecord partner, List<FormEntry> entries)
    {
        this.partner = partner;
        this.partnerEntries = new ArrayList<>(entries);
    }

    /** The line that says why the person's (or the partner's) return has no barcode. */
    public void setNoBarcodeReasons(String person, String partner)
    {
        noBarcode = person;
        partnerNoBarcode = partner;
    }

    /**
     * The notes the person's (and the partner's) pages show, by the unique id of the form or slip
     * that shows them: a note a page shows only for some returns prints only where it is named.
     */
    public void setShownNotes(
        Map<Integer, Map<String, String>> person, Map<Integer, Map<String, String>> partner)
    {
        shownNotes = person;
        partnerShownNotes = partner;
    }

    public void write(List<FormEntry> entries, OutputStream out) throws DocumentException
    {
        Document document = new Document(PageSize.LETTER, 40, 40, 50, 40);
        PdfWriter writer = PdfWriter.getInstance(document, out);
        PageHeader header = new PageHeader(headerLine, SMALL);
        writer.setPageEvent(header);
        document.addCreator(TaxYear.PRODUCT_TITLE);
        document.addTitle(TaxYear.PRODUCT_TITLE + " - " + identity.getFullName());
        document.open();
        if (clientLetter) {
            new ClientLetter(person, identity).write(document, TEXT, TITLE);
        }
        writeEntries(document, header, entries);
        if (partner != null) {
            person = partner;
            identity = PersonIdentity.of(partner);
            noBarcode = partnerNoBarcode;
            shownNotes = partnerShownNotes;
            writeEntries(document, header, partnerEntries);
        }
        document.close();
    }

    private void writeEntries(Document document, PageHeader header, List<FormEntry> entries)
        throws DocumentException
    {
        boolean first = true;
        for (FormEntry entry : entries) {
            if (entry.isForm(FORM_SCHEDULE_AB) && isDeemedResident())
                continue;
            if (entry.isForm(FORM_YT432) && !livedOnSettlementLand(entry.getData()))
                continue;
            if (!reportsRents() && (entry.isForm(FORM_T776)
                    || (entry.isForm(FORM_T5013_PARTNERSHIP)
                        && !hasOtherThanRentalEntries(entry.getData()))))
                continue;
            // The page that ends here keeps the previous form's header line.
            document.newPage();
            header.setText(
                TaxYear.PRODUCT_TITLE + "    " + identity.getFullName() + "    " + titleOf(entry));
            writeEntry(document, entry, first);
            first = false;
        }
    }

    private String titleOf(FormEntry entry)
    {
        int id = entry.getTypeId();
        if (entry.isForm(FORM_T1)) {
            String resident = residentReturnTitle();
            if (resident != null)
                return resident;
        }
        switch (entry.getKind()) {
        case FormData.KIND_SLIP: {
            String name = FormNames.slipName(id);
            return name.isEmpty() ? "Slip " + id : name;
        }
        case FormData.KIND_NOTE: {
            Field name = entry.getData() == null ? null : entry.getData().findField("box_name");
            return name == null || name.isEmpty() ? "Note" : "Note: " + name.getText().trim();
        }
        default: {
            String title = FormNames.formTitle(id);
            if (isTaxResult(id) && !title.isEmpty())
                return title;
            String name = FormNames.formName(id);
            String code = FormNames.formCode(id);
            StringBuilder text = new StringBuilder(name.isEmpty() ? "Form " + id : name);
            if (!code.isEmpty() && !code.equals(name))
                text.append(" (").append(code).append(")");
            Field country = entry.isForm(FORM_T2209) && entry.getData() != null
                ? entry.getData().findField("fld_Country") : null;
            if (country != null && !country.getText().trim().isEmpty())
                text.append(" - ").append(country.getText().trim());
            if (!title.isEmpty())
                text.append(" - ").append(title);
            return text.toString();
        }
        }
    }

    private static boolean isTaxResult(int id)
    {
        for (int result : TAX_RESULTS) {
            if (result == id)
                return true;
        }
        return false;
    }

    /**
     * A resident's T1 is the return of their province's package, numbered as its Form 428
     * ("5006-C": "T1 (5006-R)"); null for a non-resident's.
     */
    private String residentReturnTitle()
    {
        String province = FormNames.provinceCode(person.getJurisdiction());
        if (province.isEmpty() || province.equals("NR"))
            return null;
        for (int id = 1; id < 1000; ++id) {
            String code = FormNames.formCode(id);
            if (FormNames.formName(id).equals(province + "428") && code.endsWith("-C"))
                return "T1 (" + code.substring(0, code.length() - 2)
                    + "-R) - Income Tax and Benefit Return";
        }
        return null;
    }

    private void writeEntry(Document document, FormEntry entry, boolean first)
        throws DocumentException
    {
        document.add(PdfText.paragraph(titleOf(entry), TITLE));
        document.add(identification());
        // The return's first page says why it has no barcode where the barcode would stand.
        if (first && !person.hasBarcode() && noBarcode != null && !noBarcode.isEmpty())
            document.add(PdfText.paragraph(noBarcode, BOLD));

        FormData data = entry.getData();
        if (data == null) {
            document.add(PdfText.paragraph(
                "This form could not be printed: the print engine has no layout for it.", BOLD));
            return;
        }
        if (entry.isForm(FORM_T1) && person.hasBarcode())
            addBarcodes(document);

        PdfPTable lines = linesTable();
        List<List<PageLayout.Line>> pages = PageLayout.of(
            entry.getKind(), titleName(entry), FormNames.provinceCode(person.getJurisdiction()));
        Map<String, String> notes =
            shownNotes.getOrDefault(entry.getUniqueId(), Collections.emptyMap());
        Function<String, Field> fields = data::findField;
        if (entry.isForm(FORM_T5013_PARTNERSHIP) && !reportsRents())
            fields = key -> isRentalEntryField(data, key) ? null : data.findField(key);
        int filled = pages.isEmpty() ? addCodedLines(lines, data)
                                     : addPages(lines, fields, pages, notes);
        filled += addWorksheets(lines, entry, data, notes);
        if (filled == 0)
            document.add(PdfText.paragraph("Nothing is entered on this form.", TEXT));
        else
            document.add(lines);
    }

    /**
     * The rows of the form's pages in their order: each filled field under its caption and line
     * code, in the column the page gives it; a heading and the captions right before a filled
     * field with it. Fields the pages do not show are not printed, nor a note the pages show only
     * for some returns unless notes names it. A line a printed row's words cite prints with it,
     * 0.00 when empty; a note that ends the paper is the form's last printed row.
     */
    private int addPages(PdfPTable table,
        Function<String, Field> data,
        List<List<PageLayout.Line>> pages,
        Map<String, String> notes)
    {
        int filled = 0;
        java.util.Set<String> printed = new java.util.HashSet<>();
        Map<PageLayout.Line, String[]> worked = new java.util.IdentityHashMap<>();
        CitedLines cited = citedLines(data, pages, notes, worked);
        for (int at = 0; at < pages.size(); ++at) {
            List<PageLayout.Line> page = new ArrayList<>();
            for (PageLayout.Line line : pages.get(at))
                page.add(cited.shown(line, at));
            PageLayout.Line heading = null;
            List<PageLayout.Line> captions = new ArrayList<>();
            boolean trailing = false;
            // A part that does not apply to the return is left out up to the next heading.
            boolean applies = true;
            Set<String> applying = linesOfApplyingParts(data, page);
            for (PageLayout.Line line : page) {
                if (line.getKind() == PageLayout.Kind.HEADING)
                    applies = sectionApplies(data, line);
                if (!applies) {
                    // A line of it that a printed row cites says so by its number alone, as
                    // nothing else of the part prints; the line of that number in a part that
                    // applies (another column of it, or the same line of another part) prints
                    // in its place.
                    if (cited.cites(line, at) && !applying.contains(line.getLineNumbers()[0])
                        && printed.add("not applying " + line.getLineNumbers()[0])) {
                        if (heading != null) {
                            addHeading(table, heading.getCaption());
                            heading = null;
                        }
                        addCells(table, line.getLineNumbers()[0], "Does not apply", "", "", false);
                        ++filled;
                    }
                    continue;
                }
                switch (line.getKind()) {
                case HEADING:
                    // A heading without text starts a part of the paper and prints nothing: the
                    // heading of the section it stands in heads the part's first printed line.
                    if (!line.getCaption().isEmpty())
                        heading = line;
                    captions.clear();
                    trailing = false;
                    continue;
                case NOTE:
                    // It says what the return did with the form, under what it says it of.
                    if (notes.containsKey(line.getNoteName())) {
                        if (heading != null) {
                            addHeading(table, heading.getCaption());
                            heading = null;
                        }
                        addNote(table, line, notes.get(line.getNoteName()));
                        if (line.endsPaper())
                            return filled + 1;
                    }
                    continue;
                case CAPTION:
                case VALUE:
                    // A caption that goes on from a printed field's text prints with it.
                    if (trailing)
                        addTextRow(table, line);
                    else
                        captions.add(line);
                    continue;
                default:
                    break;
                }
                String[] cells = shownValues(data, line, worked);
                // A field two pages show prints once.
                String printedKey = line.printedKey();
                if (cells == null || !printed.add(printedKey)) {
                    // A table's heading captions stay for its later lines.
                    if (line.getKind() != PageLayout.Kind.CELLS)
                        captions.clear();
                    trailing = false;
                    continue;
                }
                if (heading != null) {
                    addHeading(table, heading.getCaption());
                    heading = null;
                }
                for (PageLayout.Line caption : captions)
                    addTextRow(table, caption);
                captions.clear();
                if (line.getKind() == PageLayout.Kind.CELLS) {
                    String caption = (line.getCaption() + "  " + cells[0]).trim();
                    List<String> amounts = cellAmounts(data, line);
                    if (amounts.size() > 1)
                        addColumns(table, line.getCode(), caption, amounts);
                    else
                        addCells(table, line.getCode(), caption, "", cells[1], true);
                } else if (line.getKind() == PageLayout.Kind.ACROSS) {
                    addColumns(table, line.getCode(), line.getCaption(), acrossValues(data, line));
                } else {
                    addRow(table, data, line, cells);
                }
                trailing = line.getKind() != PageLayout.Kind.CELLS;
                ++filled;
            }
        }
        return filled;
    }

    /** What a row that prints nothing is kept as, among the rows worked out for a form. */
    private static final String[] PRINTS_NOTHING = new String[0];

    /**
     * The printed values of the row (a table line's texts and amounts, another row's inner and
     * main values), null when it prints nothing: worked out once a form, as finding the lines
     * the form's rows cite goes over them again until no more are found.
     */
    private String[] shownValues(Function<String, Field> data,
        PageLayout.Line line,
        Map<PageLayout.Line, String[]> worked)
    {
        String[] values = worked.get(line);
        if (values == null) {
            values = line.getKind() == PageLayout.Kind.CELLS ? tableLine(data, line)
                                                            : valuesOf(data, line);
            worked.put(line, values == null ? PRINTS_NOTHING : values);
        }
        return values == PRINTS_NOTHING ? null : values;
    }

    /**
     * The lines a form's printed rows cite, each by its number or code: of the whole form, or
     * of one page where the number is that page's own.
     */
    private static final class CitedLines
    {
        private final Set<String> anywhere = new java.util.HashSet<>();
        private final List<Set<String>> onPage = new ArrayList<>();
        // The numbers and codes each page's rows print, asked for every cite.
        private final List<Set<String>> numbered = new ArrayList<>();
        private boolean grew;

        CitedLines(List<List<PageLayout.Line>> pages)
        {
            for (List<PageLayout.Line> page : pages) {
                Set<String> numbers = new java.util.HashSet<>();
                for (PageLayout.Line line : page)
                    numbers.addAll(java.util.Arrays.asList(line.lineNumbers()));
                numbered.add(numbers);
                onPage.add(new java.util.HashSet<>());
            }
        }

        /** Whether a printed row's words cite the row of the page at that index. */
        boolean cites(PageLayout.Line line, int page)
        {
            for (String number : line.lineNumbers()) {
                if (anywhere.contains(number) || onPage.get(page).contains(number))
                    return true;
            }
            return false;
        }

        /**
         * Adds the lines a printed row of the page at that index cites. A number the page has is
         * its own line, one it has not the nearest page's that has it; one the words place on
         * another part or page ("45<") is the first other page's that numbers a line so (RC381's
         * Part 3 before Part 4a), else the page's own.
         */
        void add(PageLayout.Line line, int page)
        {
            for (String cite : line.cites()) {
                // A number of the row's own page is that page's line; one it does not number is the
                // line of the nearest page before it that does (a part going on over two pages, as
                // RC381's Part 3), else after it: never the same number of another part as well.
                if (!cite.endsWith("<")) {
                    int where = numbered.get(page).contains(cite) ? page : -1;
                    for (int other = page - 1; other >= 0 && where < 0; --other) {
                        if (numbered.get(other).contains(cite))
                            where = other;
                    }
                    for (int other = page + 1; other < numbered.size() && where < 0; ++other) {
                        if (numbered.get(other).contains(cite))
                            where = other;
                    }
                    grew |= where >= 0 ? onPage.get(where).add(cite) : anywhere.add(cite);
                    continue;
                }
                String number = cite.substring(0, cite.length() - 1);
                int where = -1;
                for (int other = 0; other < numbered.size() && where < 0; ++other) {
                    if (other != page && numbered.get(other).contains(number))
                        where = other;
                }
                // One screen page may hold two of the paper's (T777's pages 1 and 3).
                if (where < 0 && numbered.get(page).contains(number))
                    where = page;
                if (where >= 0)
                    grew |= onPage.get(where).add(number);
            }
        }

        /** Whether a line was added since the last time this was asked. */
        boolean grew()
        {
            boolean added = grew;
            grew = false;
            return added;
        }

        /** The row of the page at that index, printed whole where a printed row cites it. */
        PageLayout.Line shown(PageLayout.Line line, int page)
        {
            return cites(line, page) ? line.printedWhole() : line;
        }
    }

    /** The form's own numbers (or codes) of the page's rows in parts that apply to the return. */
    private static Set<String> linesOfApplyingParts(
        Function<String, Field> data, List<PageLayout.Line> page)
    {
        Set<String> found = new java.util.HashSet<>();
        boolean applies = true;
        for (PageLayout.Line line : page) {
            if (line.getKind() == PageLayout.Kind.HEADING)
                applies = sectionApplies(data, line);
            else if (applies && line.lineNumbers().length > 0)
                found.add(line.lineNumbers()[0]);
        }
        return found;
    }

    /**
     * The lines the form's printed rows cite, and those the cited lines cite in turn: the rows
     * print as addPages prints them, a caption with the field after it. What each row prints is
     * kept in worked.
     */
    private CitedLines citedLines(Function<String, Field> data,
        List<List<PageLayout.Line>> pages,
        Map<String, String> notes,
        Map<PageLayout.Line, String[]> worked)
    {
        CitedLines cited = new CitedLines(pages);
        do {
            for (int at = 0; at < pages.size(); ++at) {
                if (citePage(data, pages.get(at), at, notes, cited, worked))
                    break;
            }
        } while (cited.grew());
        return cited;
    }

    /**
     * Adds to cited the lines the printed rows of the page at that index cite; true when the
     * page prints a note that ends the paper. A method of its own, called for every page of every
     * pass, so that the runtime compiles it within the first print.
     */
    private boolean citePage(Function<String, Field> data,
        List<PageLayout.Line> page,
        int at,
        Map<String, String> notes,
        CitedLines cited,
        Map<PageLayout.Line, String[]> worked)
    {
        List<PageLayout.Line> captions = new ArrayList<>();
        boolean trailing = false;
        boolean applies = true;
        // A heading that names its line ("Line 16 - Calculation of ...") prints with the first
        // printed row under it.
        PageLayout.Line heading = null;
        for (PageLayout.Line line : page) {
            if (line.getKind() == PageLayout.Kind.HEADING) {
                applies = sectionApplies(data, line);
                if (applies && !line.getCaption().isEmpty())
                    heading = line;
                captions.clear();
                trailing = false;
                continue;
            }
            if (!applies)
                continue;
            PageLayout.Kind kind = line.getKind();
            if (kind == PageLayout.Kind.NOTE) {
                if (!notes.containsKey(line.getNoteName()))
                    continue;
                if (heading != null)
                    cited.add(heading, at);
                heading = null;
                cited.add(line, at);
                if (line.endsPaper())
                    return true;
                continue;
            }
            if (kind == PageLayout.Kind.CAPTION || kind == PageLayout.Kind.VALUE) {
                if (trailing)
                    cited.add(line, at);
                else
                    captions.add(line);
                continue;
            }
            if (shownValues(data, cited.shown(line, at), worked) == null) {
                if (kind != PageLayout.Kind.CELLS)
                    captions.clear();
                trailing = false;
                continue;
            }
            if (heading != null)
                cited.add(heading, at);
            heading = null;
            for (PageLayout.Line caption : captions)
                cited.add(caption, at);
            captions.clear();
            cited.add(line, at);
            trailing = kind != PageLayout.Kind.CELLS;
        }
        return false;
    }

    /**
     * Whether the section under a heading applies: one of the fields its heading names is filled,
     * or, for a name marked '~', empty. A heading that names none, or only fields the record does
     * not hold, always applies.
     */
    private static boolean sectionApplies(Function<String, Field> data, PageLayout.Line heading)
    {
        boolean known = false;
        for (String key : heading.getKeys()) {
            boolean unless = key.startsWith("~");
            Field field = data.apply(unless ? key.substring(1) : key);
            if (field == null)
                continue;
            if (field.isEmpty() == unless)
                return true;
            known = true;
        }
        return !known;
    }

    /**
     * A line of a table: {its texts, its amounts}, each joined left to right, the fields that
     * open the line ahead of its texts; null when none of its fields is filled.
     */
    private String[] tableLine(Function<String, Field> data, PageLayout.Line line)
    {
        List<String> texts = new ArrayList<>();
        List<String> amounts = new ArrayList<>();
        for (String key : line.getKeys()) {
            Field field = data.apply(key);
            String text = printedOrZero(field, line, key);
            if (text == null)
                continue;
            if (field instanceof FloatField && !line.opensLine(key))
                amounts.add(text);
            else
                texts.add(text);
        }
        if (texts.isEmpty() && amounts.isEmpty())
            return null;
        return new String[] {String.join("  ", texts), String.join("   ", amounts)};
    }

    /**
     * The worksheets of a form that have pages of their own (the T1's line worksheets), each
     * under its line after the form's pages, with what is filled on them and the form's notes
     * they show.
     */
    private int addWorksheets(
        PdfPTable table, FormEntry entry, FormData data, Map<String, String> notes)
    {
        int filled = 0;
        // The form's amounts by line code, found once for all its worksheets.
        Map<Integer, Field> amounts = null;
        for (WorksheetData worksheet : data.getWorksheets()) {
            List<List<PageLayout.Line>> pages =
                PageLayout.ofWorksheet(titleName(entry), worksheet.getName());
            // A worksheet whose line holds nothing did not apply, whatever rates and maximums
            // it shows, unless it shows a note of why the line gives nothing.
            if (pages.isEmpty())
                continue;
            if (amounts == null)
                amounts = amountsByCode(data);
            if (lineIsEmpty(amounts, PageLayout.worksheetLine(worksheet.getName()))
                && !showsNote(pages, notes))
                continue;
            PdfPTable lines = linesTable();
            int count = addPages(lines, worksheet::findField, pages, notes);
            if (count == 0)
                continue;
            String line = PageLayout.worksheetLine(worksheet.getName());
            addHeading(table, "Worksheet for line " + line);
            PdfPCell cell = new PdfPCell(lines);
            cell.setColspan(4);
            cell.setBorder(Rectangle.NO_BORDER);
            cell.setPadding(0);
            table.addCell(cell);
            filled += count;
        }
        return filled;
    }

    private static boolean showsNote(List<List<PageLayout.Line>> pages, Map<String, String> notes)
    {
        for (List<PageLayout.Line> page : pages) {
            for (PageLayout.Line line : page) {
                if (line.getKind() == PageLayout.Kind.NOTE && notes.containsKey(line.getNoteName()))
                    return true;
            }
        }
        return false;
    }

    /** The form's first amount of each line code. */
    private static Map<Integer, Field> amountsByCode(FormData data)
    {
        Map<Integer, Field> amounts = new java.util.HashMap<>();
        for (Field field : data.getFields()) {
            if (field instanceof FloatField)
                amounts.putIfAbsent(field.getCode(), field);
        }
        return amounts;
    }

    /** True when the form's amount of that line code holds nothing; false when it has none. */
    private static boolean lineIsEmpty(Map<Integer, Field> amounts, String line)
    {
        if (line.isEmpty())
            return false;
        Field amount = amounts.get(Integer.parseInt(line));
        return amount != null && amount.isEmpty();
    }

    /** A form with no pages of its own: its amounts that carry a line code, by that code. */
    private int addCodedLines(PdfPTable table, FormData data)
    {
        int filled = 0;
        for (Field field : data.getFields()) {
            if (field.getCode() <= 0 || !(field instanceof FloatField)
                || !LineLabel.isPrintable(field))
                continue;
            addCells(table, Integer.toString(field.getCode()), "Line " + field.getCode(), "",
                amountText(field), true);
            ++filled;
        }
        return filled;
    }

    /**
     * The printed values of a row, {inner, main}: null when the row shows nothing filled (or its
     * field is not in the record).
     */
    private String[] valuesOf(Function<String, Field> data, PageLayout.Line line)
    {
        switch (line.getKind()) {
        case TOTAL: {
            Field field = data.apply(line.getKey());
            String total = printedOrZero(field, line);
            if (line.getCopyKey().isEmpty())
                return total == null ? null : placed(line, total);
            Field copied = copyOf(data, line);
            String copy = printedOrZero(copied, line);
            if (total == null && copy == null)
                return null;
            return new String[] {total == null ? "" : total, copy == null ? "" : copy};
        }
        case ACROSS: {
            if (line.isCited())
                return new String[] {"", ""};
            for (String key : line.getKeys()) {
                if (printedValue(data.apply(key), line) != null)
                    return new String[] {"", ""};
            }
            return null;
        }
        default: {
            Field field = data.apply(line.getKey());
            // A page's second view of an amount ("<key>_1") that the record does not keep shows
            // the amount itself, where a printed line cites it.
            if (field == null && line.isCited(line.getKey()) && line.getKey().endsWith("_1"))
                field = data.apply(line.getKey().substring(0, line.getKey().length() - 2));
            String text = printedOrZero(field, line);
            return text == null ? null : placed(line, text);
        }
        }
    }

    /**
     * The field's value as its page shows it; an empty amount the row prints whatever it holds
     * (marked '!') as zero. Null when it prints nothing or the record has no such field.
     */
    private String printedOrZero(Field field, PageLayout.Line line)
    {
        return printedOrZero(field, line, line.getKey());
    }

    /** The same for the field of that key of a table line. */
    private String printedOrZero(Field field, PageLayout.Line line, String key)
    {
        String text = printedValue(field, line);
        if (text != null || !(field instanceof FloatField) || !line.isCited(key))
            return text;
        return zeroText((FloatField) field, line);
    }

    /** Zero as the field prints: 0% for a rate, 0 for a number, else 0.00. */
    private static String zeroText(FloatField field, PageLayout.Line line)
    {
        if (field instanceof PercentField || line.isRate(field.getKey()))
            return percentText(0.0);
        if (line.isNumber(field.getKey()))
            return "0";
        return field.getText();
    }

    /**
     * The field a total is carried into: a page's second view of the total ("<key>_1") is no
     * field of its own, so the total itself stands there too, as the form carries it across.
     */
    private static Field copyOf(Function<String, Field> data, PageLayout.Line line)
    {
        String copyKey = line.getCopyKey();
        Field copy = data.apply(copyKey);
        if (copy == null && copyKey.equals(line.getKey() + "_1"))
            copy = data.apply(line.getKey());
        return copy;
    }

    private static String[] placed(PageLayout.Line line, String text)
    {
        return line.isInner() ? new String[] {text, ""} : new String[] {"", text};
    }

    private static final java.util.regex.Pattern EMPTY_MASK =
        java.util.regex.Pattern.compile("[\\s()\\-0]*");

    /** The field's value as its page shows it, null when it shows nothing. */
    private String printedValue(Field field, PageLayout.Line line)
    {
        if (field == null || field.getKey().toLowerCase(java.util.Locale.ROOT).contains("password"))
            return null;
        switch (line.getKind()) {
        case CHOICE: {
            if (!(field instanceof IntField))
                return null;
            String answer = line.answerText(((IntField) field).getValue());
            return answer.isEmpty() ? null : answer;
        }
        case CHECK:
            return field.isEmpty() ? null : "Yes";
        case LIST:
            if (field instanceof IntField && ((IntField) field).getValue() == JURISDICTION_NON_RESIDENT
                && !line.outsideCanadaName().isEmpty())
                return line.outsideCanadaName();
            // Other lists hold the program's own numbering, which means nothing on paper.
            return field.isEmpty() ? null : listedName(field);
        default:
            break;
        }
        if (field.isEmpty())
            return null;
        String province = provinceName(field);
        if (province != null)
            return province;
        // "(000)-0000000" and "000000000" are what an empty masked box holds.
        if (field instanceof StringField && EMPTY_MASK.matcher(field.getText()).matches())
            return null;
        if (field instanceof FloatField && line.isNumber(field.getKey()))
            return numberText((FloatField) field);
        if (field instanceof FloatField && line.isRate(field.getKey()))
            return percentText(((FloatField) field).getValue());
        if (field instanceof FloatField && line.isRefund(field.getKey()))
            return field.getText().replace("-", "");
        if (field instanceof FloatField)
            return amountText(field);
        if (LineLabel.isSin(field))
            return PersonIdentity.formatSin(field.getText(), fullSin);
        return field.getText().trim().isEmpty() ? null : field.getText().trim();
    }

    /**
     * A rate kept as a fraction: "fld_tax_rate", "fld_nonref_rate", "fld_rate_1"; not the amount
     * a rate applies to ("fld_b4_lowinc_rate", "fld_before_app_rate", "fld_after_rate").
     */
    private static final java.util.regex.Pattern RATE_KEY = java.util.regex.Pattern.compile(
        "(?i)^(?!.*(curcy|exchange|after|b4|before)).*rate_?[0-9]*$");

    /** A jurisdiction or a Yukon First Nation chosen from a list by its name; null for others. */
    private static String listedName(Field field)
    {
        if (field instanceof IntField && field.getKey().equals(FIRST_NATION_KEY)) {
            String name = FormNames.firstNationName(((IntField) field).getValue());
            return name.isEmpty() ? null : name;
        }
        return provinceName(field);
    }

    /** A jurisdiction chosen from a list by its name, null when the field holds none. */
    private static String provinceName(Field field)
    {
        if (!(field instanceof IntField)
            || !field.getKey().toLowerCase(java.util.Locale.ROOT).contains("prov"))
            return null;
        String name = ProvinceNames.of(((IntField) field).getValue());
        return name.isEmpty() ? null : name;
    }

    /** Amounts with two decimals and thousands separators, rates as a percentage. */
    static String amountText(Field field)
    {
        // A rate's key names it; its value is a fraction (0.09) or a percentage (25).
        boolean rateField = field instanceof FloatField
            && Math.abs(((FloatField) field).getValue()) <= 100.0
            && RATE_KEY.matcher(field.getKey()).matches();
        if (field instanceof PercentField || rateField)
            return percentText(((FloatField) field).getValue());
        return field.getText();
    }

    /** A rate as a percentage: 0.09 and 9 alike read 9%. */
    static String percentText(double rate)
    {
        // Rates are kept as fractions (0.09) or as percentages (50).
        double percent = Math.abs(rate) <= 1.0 ? rate * 100.0 : rate;
        java.math.BigDecimal value = java.math.BigDecimal.valueOf(percent)
            .setScale(4, java.math.RoundingMode.HALF_UP)
            .stripTrailingZeros();
        return value.toPlainString() + "%";
    }

    /** A number as it is typed, a count with its thousands: 10, 10.1, 8,000, never 10.00. */
    static String numberText(FloatField field)
    {
        return NUMBER_FORMAT.get().format(java.math.BigDecimal.valueOf(field.getValue()));
    }

    // Made once a thread: a format is not to be shared between threads, and making one for each
    // number cost more than the number.
    private static final ThreadLocal<java.text.DecimalFormat> NUMBER_FORMAT =
        ThreadLocal.withInitial(() -> {
            java.text.DecimalFormat format = new java.text.DecimalFormat(
                "#,##0.####", java.text.DecimalFormatSymbols.getInstance(java.util.Locale.ROOT));
            format.setRoundingMode(java.math.RoundingMode.HALF_UP);
            return format;
        });

    private static void addHeading(PdfPTable table, String text)
    {
        PdfPCell heading = new PdfPCell(PdfText.phrase(text, BOLD));
        heading.setColspan(4);
        heading.setBorder(Rectangle.BOTTOM);
        heading.setPaddingTop(8);
        table.addCell(heading);
    }

    /** The amounts of a table line, each in its column: "" where one is empty. */
    private List<String> cellAmounts(Function<String, Field> data, PageLayout.Line line)
    {
        List<String> amounts = new ArrayList<>();
        for (String key : line.getKeys()) {
            Field field = data.apply(key);
            if (field instanceof FloatField && !line.opensLine(key)) {
                String text = printedOrZero(field, line, key);
                amounts.add(text == null ? "" : text);
            }
        }
        return amounts;
    }

    /** The amounts of an across row's columns, zero where one is empty. */
    private List<String> acrossValues(Function<String, Field> data, PageLayout.Line line)
    {
        List<String> texts = new ArrayList<>();
        for (String key : line.getKeys()) {
            Field field = data.apply(key);
            String text = printedValue(field, line);
            if (text == null)
                text = field instanceof FloatField ? zeroText((FloatField) field, line) : "0.00";
            texts.add(text);
        }
        return texts;
    }

    /** A note in the text the page put in it, or in the page's own words where it put none. */
    private static void addNote(PdfPTable table, PageLayout.Line line, String text)
    {
        if (text.isEmpty())
            addTextRow(table, line);
        else
            addCells(table, line.getCode(), text, "", "", true);
    }

    private static void addTextRow(PdfPTable table, PageLayout.Line line)
    {
        String[] values = line.getValues();
        if (values.length > 1) {
            addColumns(table, line.getCode(), line.getCaption(), java.util.Arrays.asList(values));
            return;
        }
        String value = line.getValueText();
        addCells(table, line.getCode(), line.getCaption(), line.isInner() ? value : "",
            line.isInner() ? "" : value, true);
    }

    private static void addRow(
        PdfPTable table, Function<String, Field> data, PageLayout.Line line, String[] values)
    {
        boolean amount = line.getKind() == PageLayout.Kind.AMOUNT
            || line.getKind() == PageLayout.Kind.TOTAL || line.getKind() == PageLayout.Kind.ACROSS;
        String code = line.getCode();
        if (line.getKind() == PageLayout.Kind.TOTAL && !line.getCopyCode().isEmpty())
            code = code.isEmpty() ? line.getCopyCode() : code;
        String caption = line.getCaption();
        Field balance = data.apply(line.getKey());
        if (balance instanceof FloatField && line.isRefund(line.getKey()))
            caption = (caption + " "
                + (((FloatField) balance).getValue() < 0 ? "Refund" : "Balance owing")).trim();
        if (!line.getSpecifyKey().isEmpty()) {
            Field what = data.apply(line.getSpecifyKey());
            if (what != null && !what.getText().trim().isEmpty())
                caption = (caption + "  " + what.getText().trim()).trim();
        }
        addCells(table, code, caption, values[0], values[1], amount);
    }

    private static void addCells(
        PdfPTable table, String code, String caption, String inner, String main, boolean amount)
    {
        table.addCell(cell(code, BOLD, Element.ALIGN_LEFT));
        if (amount || !inner.isEmpty()) {
            table.addCell(cell(caption, TEXT, Element.ALIGN_LEFT));
            table.addCell(valueCell(caption, inner, Element.ALIGN_RIGHT));
            table.addCell(
                valueCell(caption, main, amount ? Element.ALIGN_RIGHT : Element.ALIGN_LEFT));
        } else {
            // A text answer takes both value columns.
            table.addCell(cell(caption, TEXT, Element.ALIGN_LEFT));
            PdfPCell value = cell(main, TEXT, Element.ALIGN_LEFT);
            value.setColspan(2);
            table.addCell(value);
        }
    }

    /**
     * A line of a chart of columns (the tax brackets): its line, its caption and then one value
     * a column, across the caption and amount columns of the form.
     */
    private static void addColumns(
        PdfPTable table, String code, String caption, List<String> values)
    {
        table.addCell(cell(code, BOLD, Element.ALIGN_LEFT));
        float[] widths = new float[values.size() + 1];
        java.util.Arrays.fill(widths, 1f);
        widths[0] = 2.4f;
        PdfPTable chart = new PdfPTable(widths);
        chart.setWidthPercentage(100);
        chart.addCell(cell(caption, TEXT, Element.ALIGN_LEFT));
        for (String value : values)
            chart.addCell(valueCell(caption, value, Element.ALIGN_RIGHT));
        PdfPCell row = new PdfPCell(chart);
        row.setColspan(3);
        row.setBorder(Rectangle.NO_BORDER);
        row.setPadding(0);
        table.addCell(row);
    }

    /**
     * Whether a caption ends in an operator standing as a word of its own: "X 50% =", "x". Read
     * by hand: every value cell asks it, and a pattern searched from each character was slow.
     */
    static boolean endsInOperator(String caption)
    {
        String text = caption.trim();
        int last = text.length() - 1;
        if (last < 0 || "=+xX\u00d7/".indexOf(text.charAt(last)) < 0)
            return false;
        return last == 0 || " \t\n\u000b\f\r".indexOf(text.charAt(last - 1)) >= 0;
    }

    /**
     * A value of a row beside its caption. After a caption that ends in an operator it stands
     * on the caption's last line, where the operator is, however the caption wraps.
     */
    private static PdfPCell valueCell(String caption, String text, int alignment)
    {
        PdfPCell cell = cell(text, TEXT, alignment);
        if (endsInOperator(caption))
            cell.setVerticalAlignment(Element.ALIGN_BOTTOM);
        return cell;
    }

    private static PdfPCell cell(String text, Font font, int alignment)
    {
        PdfPCell cell = text == null || text.isEmpty() ? new PdfPCell()
                                                       : new PdfPCell(PdfText.phrase(text, font));
        cell.setBorder(Rectangle.BOTTOM);
        cell.setBorderColor(BaseColor.LIGHT_GRAY);
        cell.setHorizontalAlignment(alignment);
        return cell;
    }

    private PdfPTable identification()
    {
        PdfPTable table = new PdfPTable(new float[] {1f, 4f});
        table.setWidthPercentage(100);
        table.setSpacingBefore(6);
        table.setSpacingAfter(10);
        addIdentity(table, "Name", identity.getFullName());
        addIdentity(table, "SIN", identity.getSin(fullSin));
        addIdentity(table, "Address", String.join(", ", identity.getAddressLines()));
        addIdentity(table, "Jurisdiction",
            isDeemedResident() ? "Deemed resident" : ProvinceNames.of(person.getJurisdiction()));
        return table;
    }

    /** A non-resident return whose line 17700 says the person was deemed resident. */
    private boolean isDeemedResident()
    {
        if (person.getJurisdiction() != JURISDICTION_NON_RESIDENT)
            return false;
        FormData t1 = person.findForm(FORM_T1);
        Field residency = t1 == null ? null : t1.findField("fld_177");
        if (!(residency instanceof IntField))
            return false;
        int answer = ((IntField) residency).getValue();
        return answer == 2 || answer == 3;
    }

    /**
     * Whether the person's return reports rents from real property in Canada: a non-resident's
     * T1 does not, a section 217 election or not (such rents bear the final non-resident tax
     * unless a section 216 return reports them), so it carries no rental statement and no
     * partnership's rental entry. A deemed resident's and a resident's return do.
     */
    private boolean reportsRents()
    {
        int jurisdiction = person.getJurisdiction();
        if (jurisdiction == JURISDICTION_SECTION_217)
            return false;
        return jurisdiction != JURISDICTION_NON_RESIDENT || isDeemedResident();
    }

    private static int partnershipType(FormData partnership, int entry)
    {
        Field type = partnership == null ? null : partnership.findField("fld_businesstype_" + entry);
        return type instanceof IntField ? ((IntField) type).getValue() : -1;
    }

    /** Whether a partnership form holds an entry of another kind than rents. */
    private static boolean hasOtherThanRentalEntries(FormData partnership)
    {
        for (int entry = 1; entry <= PARTNERSHIP_ENTRIES; ++entry) {
            int type = partnershipType(partnership, entry);
            if (type != -1 && type != PARTNERSHIP_RENTAL)
                return true;
        }
        return false;
    }

    /** Whether the field of that key belongs to a rental entry of the partnership form. */
    private static boolean isRentalEntryField(FormData partnership, String key)
    {
        java.util.regex.Matcher entry = ENTRY_KEY.matcher(key);
        return entry.matches()
            && partnershipType(partnership, Integer.parseInt(entry.group(1))) == PARTNERSHIP_RENTAL;
    }

    /**
     * Whether the return says the person lived on a Yukon First Nation's settlement land: the
     * T1 answers yes, or the First Nations form carries the abatement or the tax the return's
     * lines 44100 and 43200 take from it.
     */
    private boolean livedOnSettlementLand(FormData firstNations)
    {
        FormData t1 = person.findForm(FORM_T1);
        Field answer = t1 == null ? null : t1.findField("fld_iIsYTFirstNation");
        if (answer instanceof IntField && ((IntField) answer).getValue() == ANSWER_YES)
            return true;
        if (firstNations == null)
            return false;
        for (String key : new String[] {"fld_441", "fld_432"}) {
            Field amount = firstNations.findField(key);
            if (amount != null && !amount.isEmpty())
                return true;
        }
        return false;
    }

    private static void addIdentity(PdfPTable table, String label, String value)
    {
        PdfPCell name = new PdfPCell(PdfText.phrase(label, BOLD));
        name.setBorder(Rectangle.NO_BORDER);
        table.addCell(name);
        PdfPCell text = new PdfPCell(PdfText.phrase(value, TEXT));
        text.setBorder(Rectangle.NO_BORDER);
        table.addCell(text);
    }

    private void addBarcodes(Document document) throws DocumentException
    {
        float width = document.right() - document.left();
        addSymbols(document, person.getBarcodeRecord(), width);
        for (byte[] statement : person.getStatementRecords())
            addSymbols(document, statement, width);
    }

    private static void addSymbols(Document document, byte[] data, float width)
        throws DocumentException
    {
        for (Image image : BarcodeSymbols.images(data, width)) {
            image.setAlignment(Element.ALIGN_LEFT);
            image.setSpacingAfter(6);
            document.add(image);
        }
    }

    private static PdfPTable linesTable()
    {
        PdfPTable table = new PdfPTable(new float[] {0.8f, 4.4f, 1.3f, 1.3f});
        table.setWidthPercentage(100);
        return table;
    }

    /** The name the page layouts know the entry by: the form's name, or the slip's. */
    private static String titleName(FormEntry entry)
    {
        return entry.getKind() == FormData.KIND_SLIP ? FormNames.slipName(entry.getTypeId())
                                                     : FormNames.formName(entry.getTypeId());
    }
}
