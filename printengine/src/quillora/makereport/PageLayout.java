package quillora.makereport;

import java.io.BufferedReader;
import java.io.IOException;
import java.io.InputStream;
import java.io.InputStreamReader;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.Collections;
import java.util.HashMap;
import java.util.List;
import java.util.Locale;
import java.util.Map;

/**
 * The printed layout of a form or slip that has pages: the rows of its pages in the order the
 * screen shows them, with their headings, captions, line codes, amount columns and answer texts.
 * It is written from the same page tables as the screen (PageLines.tsv), so the paper reads like
 * the form on the screen.
 */
public final class PageLayout
{
    /** What a row of a page is. */
    public enum Kind
    {
        HEADING, CAPTION, VALUE, AMOUNT, TOTAL, ACROSS, CELLS, CHECK, CHOICE, TEXT, DATE, LIST,
        // A caption the page shows or hides for what the return does: extra names it.
        NOTE;

        static Kind of(String name)
        {
            return valueOf(name.toUpperCase(Locale.ROOT));
        }
    }

    /** One row of a page. */
    public static final class Line
    {
        private static final String[] NO_KEYS = new String[0];
        private final Kind kind;
        private final String key;
        private final String code;
        private final String caption;
        private final String column;
        private final String[] extra;
        // The fields of the row that hold a number (a CCA class, a count of months), not an
        // amount: the layout marks their keys with '#'; those that hold a rate kept as a
        // fraction (0.3), with '%'. A table line's field marked '^' before those marks opens the
        // line: it prints ahead of the line's texts (a CCA class before the property's details).
        // A field marked '!' (an across row's column, an amount or a total) is one a later line
        // or the return works with: the row prints, 0.00 when it is empty, so that the line
        // citing it has it on paper. A field marked '-' is a balance whose negative is a refund:
        // it prints without its sign, its words saying which of the two it is.
        private final java.util.Set<String> refunds = new java.util.HashSet<>();
        private final java.util.Set<String> numbers = new java.util.HashSet<>();
        private final java.util.Set<String> cited = new java.util.HashSet<>();
        private final java.util.Set<String> rates = new java.util.HashSet<>();
        private final java.util.Set<String> opening = new java.util.HashSet<>();
        // The numbers and codes of the form's own lines the row's words cite.
        private String[] cites = new String[0];
        // The line numbers and codes the row prints ahead of its words, split once: every
        // print asks them of every row, several times.
        private final String[] lineNumbers;
        // Printed whatever its fields hold: a printed row's words cite it.
        private boolean whole;
        // That same row printed whole, made the first time a print asks for it.
        private volatile Line wholeLine;
        // See printedKey(), made the first time a print asks for it.
        private volatile String printedKey;

        Line(Kind kind, String key, String code, String caption, String column, String extra,
            String cites)
        {
            this(kind, key, code, caption, column, extra);
            this.cites = cites.isEmpty() ? new String[0] : cites.split(" ");
        }

        /** The same row, printed whatever its fields hold. */
        private Line(Line line)
        {
            this.kind = line.kind;
            this.key = line.key;
            this.code = line.code;
            this.caption = line.caption;
            this.column = line.column;
            this.extra = line.extra;
            this.cites = line.cites;
            this.refunds.addAll(line.refunds);
            this.numbers.addAll(line.numbers);
            this.cited.addAll(line.cited);
            this.rates.addAll(line.rates);
            this.opening.addAll(line.opening);
            this.lineNumbers = line.lineNumbers;
            this.whole = true;
        }

        Line(Kind kind, String key, String code, String caption, String column, String extra)
        {
            this.kind = kind;
            this.key = unmarked(key);
            this.code = code;
            this.caption = caption;
            this.column = column;
            this.lineNumbers = code.isEmpty() ? new String[0] : code.split(" ");
            this.extra = extra.isEmpty() ? new String[0] : extra.split("\\|", -1);
            if (kind == Kind.ACROSS || kind == Kind.CELLS) {
                for (int i = 0; i < this.extra.length; ++i)
                    this.extra[i] = unmarked(this.extra[i]);
            }
        }

        private String unmarked(String fieldKey)
        {
            // The marks stand before the key in any order: "^#fld_class", "!fld_line5".
            int at = 0;
            while (at < fieldKey.length() && "^!#%-".indexOf(fieldKey.charAt(at)) >= 0)
                ++at;
            String marks = fieldKey.substring(0, at);
            String key = fieldKey.substring(at);
            if (marks.indexOf('-') >= 0)
                refunds.add(key);
            if (marks.indexOf('^') >= 0)
                opening.add(key);
            if (marks.indexOf('!') >= 0)
                cited.add(key);
            if (marks.indexOf('#') >= 0)
                numbers.add(key);
            else if (marks.indexOf('%') >= 0)
                rates.add(key);
            return key;
        }

        /** Whether the line's field of that key holds a number rather than an amount. */
        public boolean isNumber(String fieldKey)
        {
            return numbers.contains(fieldKey);
        }

        /** Whether an across row prints even with its fields empty: a later line cites it. */
        public boolean isCited()
        {
            return whole || !cited.isEmpty();
        }

        /** Whether the row's field of that key prints even when it is empty. */
        public boolean isCited(String fieldKey)
        {
            return whole || cited.contains(fieldKey);
        }

        /** The numbers and codes of the form's own lines the row's words cite. */
        public String[] getCites()
        {
            return cites.clone();
        }

        /** The same, shared: for the engine's own reading, never to be changed. */
        String[] cites()
        {
            return cites;
        }

        /** The line numbers and codes the row prints ahead of its words ("24 32700"). */
        public String[] getLineNumbers()
        {
            return lineNumbers.clone();
        }

        /** The same, shared: for the engine's own reading, never to be changed. */
        String[] lineNumbers()
        {
            return lineNumbers;
        }

        /**
         * The row printed whatever its fields hold, 0.00 where an amount is empty: always the
         * same object for the same row, so that what a print works out for it can be kept.
         */
        public Line printedWhole()
        {
            if (whole)
                return this;
            Line made = wholeLine;
            if (made == null) {
                made = new Line(this);
                wholeLine = made;
            }
            return made;
        }

        /** Whether the line's field of that key is a balance whose negative is a refund. */
        public boolean isRefund(String fieldKey)
        {
            return refunds.contains(fieldKey);
        }

        /** Whether the line's field of that key opens the line, ahead of its texts. */
        public boolean opensLine(String fieldKey)
        {
            return opening.contains(fieldKey);
        }

        /** Whether the line's field of that key holds a rate rather than an amount. */
        public boolean isRate(String fieldKey)
        {
            return rates.contains(fieldKey);
        }

        public Kind getKind()
        {
            return kind;
        }

        public String getKey()
        {
            return key;
        }

        public String getCode()
        {
            return code;
        }

        public String getCaption()
        {
            return caption;
        }

        /** Whether the amount stands in an inner column, left of the form's main one. */
        public boolean isInner()
        {
            return column.equals("left") || column.equals("inner") || column.equals("middle");
        }

        /**
         * The keys of an across row's columns or of a table line's fields; of a heading, the
         * fields one of which is filled when its section applies (none: it always does).
         */
        public String[] getKeys()
        {
            return keys().clone();
        }

        /** The same, shared: for the engine's own reading, never to be changed. */
        String[] keys()
        {
            return kind == Kind.ACROSS || kind == Kind.CELLS || kind == Kind.HEADING ? extra
                                                                                      : NO_KEYS;
        }

        /**
         * The row's kind, key, caption and keys in one text: a field two pages show prints once,
         * and two such rows have the same.
         */
        String printedKey()
        {
            String made = printedKey;
            if (made == null) {
                made = kind + key + caption + String.join("|", keys());
                printedKey = made;
            }
            return made;
        }

        /** Whether the note, where it prints, is the last the form's paper prints. */
        public boolean endsPaper()
        {
            return kind == Kind.NOTE && extra.length > 1 && extra[1].equals("end");
        }

        /** A note's name, by which the program says the page shows it; "" for another row. */
        public String getNoteName()
        {
            return kind == Kind.NOTE && extra.length > 0 ? extra[0] : "";
        }

        /** A value row's fixed text (a rate). */
        public String getValueText()
        {
            return kind == Kind.VALUE && extra.length > 0 ? String.join("|", extra) : "";
        }

        /** A value row's fixed values, one a column of a chart (the tax brackets). */
        public String[] getValues()
        {
            return kind == Kind.VALUE ? extra.clone() : new String[0];
        }

        /** The key of the text that says what an amount is, "" when none. */
        public String getSpecifyKey()
        {
            return kind == Kind.AMOUNT && extra.length > 0 ? extra[0] : "";
        }

        /** A total's copy carried to the main column, "" when none. */
        public String getCopyKey()
        {
            return kind == Kind.TOTAL && extra.length > 0 ? extra[0] : "";
        }

        public String getCopyCode()
        {
            return kind == Kind.TOTAL && extra.length > 1 ? extra[1] : "";
        }

        /**
         * What a list of the provinces and territories names the non-resident's code, "Outside
         * Canada", where the list ends so; "" for any other list.
         */
        public String outsideCanadaName()
        {
            return kind == Kind.LIST && extra.length > 0 ? extra[0] : "";
        }

        /** The text of answer value, "" when the line has no such answer. */
        public String answerText(int value)
        {
            if (kind != Kind.CHOICE || value < 0 || value >= extra.length)
                return "";
            // "6-Single" and "17700 - I was ..." read without their numbering.
            return extra[value].replaceFirst("^[0-9]+\\s*-\\s*", "").trim();
        }
    }

    private static final Map<String, List<String>> ORDERS = new HashMap<>();
    private static final Map<String, List<Line>> PAGES = new HashMap<>();
    // A worksheet named after its line: "fld_ws_10400", "fld_ws_129".
    private static final java.util.regex.Pattern WORKSHEET_LINE =
        java.util.regex.Pattern.compile("^fld_ws_?([0-9]{3,5})$");

    static {
        load();
    }

    private PageLayout()
    {
    }

    /**
     * The pages of a form (by its name, "T1") or a slip (by its name, "T4 - ..."), each a list of
     * rows; empty when the form has no printed layout. The T1's pages are those of the
     * jurisdiction's return (its code: "ON", "NR"), and so are another form's where the
     * jurisdiction has pages of its own.
     */
    public static List<List<Line>> of(int kind, String name, String jurisdiction)
    {
        String key;
        if (kind == FormData.KIND_SLIP) {
            int dash = name.indexOf(" - ");
            key = "slip:" + printName(dash >= 0 ? name.substring(0, dash) : name);
        } else if (kind == FormData.KIND_NOTE) {
            key = "note:NOTE";
        } else if (name.equals("T1")) {
            key = "form:T1@" + (jurisdiction.isEmpty() ? "NR" : jurisdiction);
        } else {
            key = "form:" + printName(name);
            // A jurisdiction's own pages of the form ("form:SCHEDULE6@AB") print on its returns.
            if (ORDERS.containsKey(key + "@" + jurisdiction))
                key = key + "@" + jurisdiction;
        }
        List<String> pages = ORDERS.get(key);
        if (pages == null)
            return Collections.emptyList();
        List<List<Line>> found = new ArrayList<>();
        for (String page : pages)
            found.add(PAGES.getOrDefault(page, Collections.emptyList()));
        return found;
    }

    /**
     * The pages of a form's worksheet by its name ("fld_ws_10400", "fld_ws_129" of line 12900);
     * empty when it has none of its own. Only the T1's line worksheets have pages.
     */
    public static List<List<Line>> ofWorksheet(String formName, String worksheet)
    {
        String line = worksheetLine(worksheet);
        if (!formName.equals("T1") || line.isEmpty())
            return Collections.emptyList();
        List<String> pages = ORDERS.get("ws:T1F" + line);
        if (pages == null)
            return Collections.emptyList();
        List<List<Line>> found = new ArrayList<>();
        for (String page : pages)
            found.add(PAGES.getOrDefault(page, Collections.emptyList()));
        return found;
    }

    /** The line a worksheet is named after, as a five-digit code; "" when none. */
    public static String worksheetLine(String worksheet)
    {
        java.util.regex.Matcher digits = WORKSHEET_LINE.matcher(worksheet);
        if (!digits.matches())
            return "";
        StringBuilder code = new StringBuilder(digits.group(1));
        while (code.length() < 5)
            code.append('0');
        return code.toString();
    }

    /** "T4A(P)" and "T4A_P" alike read "T4AP". */
    static String printName(String name)
    {
        return name.replaceAll("[^A-Za-z0-9]", "").toUpperCase(Locale.ROOT);
    }

    private static void load()
    {
        try (InputStream in = PageLayout.class.getResourceAsStream("PageLines.tsv")) {
            if (in == null)
                return;
            BufferedReader reader =
                new BufferedReader(new InputStreamReader(in, StandardCharsets.UTF_8));
            String text;
            while ((text = reader.readLine()) != null) {
                if (text.isEmpty() || text.startsWith("#"))
                    continue;
                String[] cells = text.split("\t", -1);
                if (cells[0].equals("order") && cells.length >= 3) {
                    ORDERS.computeIfAbsent(cells[1], name -> new ArrayList<>()).add(cells[2]);
                } else if (cells[0].equals("row") && cells.length >= 8) {
                    PAGES.computeIfAbsent(cells[1], name -> new ArrayList<>())
                        .add(new Line(Kind.of(cells[2]), cells[3], cells[4], cells[5], cells[6],
                            cells[7], cells.length > 8 ? cells[8] : ""));
                }
            }
        } catch (IOException | IllegalArgumentException e) {
            // Without the layout every form prints its line-coded amounts only.
            ORDERS.clear();
            PAGES.clear();
        }
    }
}
