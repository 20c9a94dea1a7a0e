package a.b;

import java.io.BufferedOutputStream;
import java.io.File;
import java.io.IOException;
import java.io.OutputStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.AtomicMoveNotSupportedException;
import java.nio.file.FileAlreadyExistsException;
import java.nio.file.FileSystemException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.nio.file.attribute.PosixFilePermissions;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.Random;
import quillora.makereport.FormEntry;
import quillora.makereport.PdfReport;
import quillora.makereport.PersonRecord;
import quillora.makereport.ReturnFileException;
import quillora.makereport.ReturnFileReader;

/**
 * Entry class of the print engine, driven by the program over JNI in a fixed order: folders and
 * print flags, the preparation steps, reading the saved return file, writing the PDF of one
 * person, and asking for the PDF's path. Methods named zq... are given their keyword names when
 * the archive is built. No method lets an exception out: the program checks result codes only.
 */
public class gy
{
    public static final int OK = 0;

    /** Print flag: the social insurance number in full. */
    public static final int FLAG_FULL_SIN = 16;
    /** Print flags that ask for the client letter. */
    public static final int FLAGS_CLIENT_LETTER = 4 | 32;

    /** Writing: the output folder is missing or not writable, or the file cannot be written. */
    public static final int WRITE_FAILED = 1;
    /** Writing: the person has no return, or no form of that unique id. */
    public static final int WRITE_NO_SUCH_FORM = 2;
    /** Writing: no return file was read. */
    public static final int WRITE_NOTHING_READ = 3;
    /** The T1 form id. */
    private static final int FORM_T1 = 1;

    private static final Random RANDOM = new Random();

    private String pdfFolder = "";
    private String xmlFolder = "";
    private String outputFolder = "";
    private int printFlags;
    private boolean headerLine = true;
    private int jobCode;

    private String returnFile;
    private PersonRecord[] persons;
    private String producedPath;
    // Why each person's return (0 the filer, 1 the spouse) has no barcode, as the program says.
    private final String[] noBarcode = new String[2];
    // The notes each person's pages show for what the return does, by the unique id of the form
    // or slip that shows them, as the program says: each note's name with the text the page put
    // in it, "" where the note prints its page's own words.
    private final List<Map<Integer, Map<String, String>>> shownNotes =
        List.of(new HashMap<>(), new HashMap<>());
    /** Why the last PDF was not written, in the words of the system that refused it. */
    private static String failure;

    public gy()
    {
    }

    /** The folder of the maker's PDF templates; our layouts need none. */
    public void zqif(String folder)
    {
        try {
            pdfFolder = folder == null ? "" : folder;
        } catch (Throwable e) {
            report(e);
        }
    }

    /** The folder of the form layout files; our layouts need none. */
    public void a(String folder)
    {
        try {
            xmlFolder = folder == null ? "" : folder;
        } catch (Throwable e) {
            report(e);
        }
    }

    /** The output folder, as UTF-8 bytes. */
    public void a(byte[] folder)
    {
        try {
            outputFolder = decode(folder);
        } catch (Throwable e) {
            report(e);
        }
    }

    public void zqif(int flags)
    {
        try {
            printFlags = flags;
        } catch (Throwable e) {
            report(e);
        }
    }

    /** Starts a job: results of an earlier one are dropped. */
    public void zqdo()
    {
        try {
            producedPath = null;
        } catch (Throwable e) {
            report(e);
        }
    }

    /** Preparation step of the maker's engine; ours has nothing to set up here. */
    public void zqint()
    {
    }

    /** Pages are printed without their header line. */
    public void zqnew()
    {
        try {
            headerLine = false;
        } catch (Throwable e) {
            report(e);
        }
    }

    /** Preparation step of the maker's engine; ours has nothing to set up here. */
    public void zqfor()
    {
    }

    /** A special job; this engine prints every job as a normal print. */
    public void a(int code)
    {
        try {
            jobCode = code;
        } catch (Throwable e) {
            report(e);
        }
    }

    /** Reads the return file (UTF-8 path): 0, or 1 unreadable, 2 damaged, 3 newer version. */
    public int zqif(byte[] path)
    {
        try {
            persons = null;
            returnFile = null;
            String file = decode(path);
            if (file.isEmpty())
                return ReturnFileException.UNREADABLE;
            persons = ReturnFileReader.readFile(file);
            returnFile = file;
            return OK;
        } catch (ReturnFileException e) {
            report(e);
            return e.getCode();
        } catch (VirtualMachineError e) {
            // The runtime's own failure (out of memory, say), which the program reports as such
            // rather than as a return it cannot read.
            persons = null;
            throw e;
        } catch (Throwable e) {
            report(e);
            persons = null;
            return ReturnFileException.DAMAGED;
        }
    }

    /**
     * Writes the PDF of the filer (0) or the spouse (1): the whole return (uid 0) or the one
     * form or slip of that unique id.
     */
    public int a(int spouse, int formUid)
    {
        try {
            producedPath = null;
            failure = null;
            if (persons == null)
                return WRITE_NOTHING_READ;
            if (spouse != 0 && spouse != 1)
                return WRITE_NO_SUCH_FORM;
            PersonRecord person = persons[spouse];
            if (!person.hasReturn())
                return WRITE_NO_SUCH_FORM;
            List<FormEntry> entries;
            PersonRecord partner = null;
            if (formUid == 0) {
                entries = printedEntries(person);
                // A coupled return prints both spouses: the chosen one first.
                if (persons[1 - spouse].hasReturn())
                    partner = persons[1 - spouse];
            } else {
                FormEntry entry = person.findByUniqueId(formUid);
                if (entry == null)
                    return WRITE_NO_SUCH_FORM;
                entries = new ArrayList<>();
                entries.add(entry);
            }

            File folder = new File(outputFolder);
            if (outputFolder.isEmpty() || !folder.isDirectory() || !folder.canWrite())
                return WRITE_FAILED;
            String name = printName(returnFile, spouse == 1, formUid);
            File target = new File(folder, name).getAbsoluteFile();
            PdfReport report = new PdfReport(person, headerLine,
                (printFlags & FLAG_FULL_SIN) != 0, (printFlags & FLAGS_CLIENT_LETTER) != 0);
            if (partner != null)
                report.addPartner(partner, printedEntries(partner));
            report.setNoBarcodeReasons(noBarcode[spouse], noBarcode[1 - spouse]);
            report.setShownNotes(shownNotes.get(spouse), shownNotes.get(1 - spouse));
            if (!writeAtomically(report, entries, folder, target))
                return WRITE_FAILED;
            producedPath = target.getPath();
            return OK;
        } catch (VirtualMachineError e) {
            throw e;
        } catch (Throwable e) {
            report(e);
            return WRITE_FAILED;
        }
    }

    private static List<FormEntry> printedEntries(PersonRecord person)
    {
        List<FormEntry> entries = new ArrayList<>();
        for (FormEntry entry : person.getEntries()) {
            if (entry.hasPrintedLayout())
                entries.add(entry);
        }
        // The T1, which opens with the identification, comes first; the rest in the file's order.
        entries.sort((a, b) -> Boolean.compare(!a.isForm(FORM_T1), !b.isForm(FORM_T1)));
        return entries;
    }

    /** The PDF the last job wrote, or null. */
    public String a()
    {
        return producedPath;
    }

    /** The line the person's printed return shows when it carries no barcode (0 or 1). */
    public void a(int person, String reason)
    {
        try {
            if (person == 0 || person == 1)
                noBarcode[person] = reason;
        } catch (Throwable e) {
            report(e);
        }
    }

    /**
     * The notes the person's (0 or 1) pages show on the form or slip of that unique id, by their
     * names, one a line: a note a page shows only for some returns prints only where it is named.
     * A name followed by a tab and a text prints that text, which the page put in the note.
     */
    public void a(int person, int uniqueId, String names)
    {
        try {
            if ((person == 0 || person == 1) && names != null) {
                Map<String, String> notes =
                    shownNotes.get(person).computeIfAbsent(uniqueId, id -> new HashMap<>());
                for (String line : names.split("\n")) {
                    int tab = line.indexOf('\t');
                    String name = tab < 0 ? line : line.substring(0, tab);
                    if (!name.isEmpty())
                        notes.put(name, tab < 0 ? "" : line.substring(tab + 1));
                }
            }
        } catch (Throwable e) {
            report(e);
        }
    }

    /** Why the last job wrote no PDF ("No space left on device", say), or null. */
    public String b()
    {
        return failure;
    }

    /** Never a half-written PDF under the real name: a temporary file is renamed when complete. */
    private static boolean writeAtomically(
        PdfReport report, List<FormEntry> entries, File folder, File target)
    {
        Path temp = null;
        try {
            temp = createTemporary(folder.toPath(), target.getName());
            try (OutputStream out = new BufferedOutputStream(Files.newOutputStream(temp))) {
                report.write(entries, out);
            }
            try {
                Files.move(temp, target.toPath(), StandardCopyOption.REPLACE_EXISTING,
                    StandardCopyOption.ATOMIC_MOVE);
            } catch (AtomicMoveNotSupportedException e) {
                Files.move(temp, target.toPath(), StandardCopyOption.REPLACE_EXISTING);
            }
            temp = null;
            return true;
        } catch (VirtualMachineError e) {
            throw e;
        } catch (Throwable e) {
            report(e);
            return false;
        } finally {
            if (temp != null) {
                try {
                    Files.deleteIfExists(temp);
                } catch (Throwable e) {
                    report(e);
                }
            }
        }
    }

    /**
     * A new hidden file beside the target, readable and writable by the user only from its first
     * byte, as the return it prints is: the finished PDF keeps these permissions.
     */
    private static Path createTemporary(Path folder, String targetName) throws IOException
    {
        boolean posix = folder.getFileSystem().supportedFileAttributeViews().contains("posix");
        for (int attempt = 0;; ++attempt) {
            String suffix = Long.toHexString(RANDOM.nextLong() & Long.MAX_VALUE);
            Path candidate = folder.resolve("." + targetName + "." + suffix + ".tmp");
            try {
                if (!posix)
                    return Files.createFile(candidate);
                return Files.createFile(candidate, PosixFilePermissions.asFileAttribute(
                    PosixFilePermissions.fromString("rw-------")));
            } catch (FileAlreadyExistsException e) {
                if (attempt >= 100)
                    throw e;
            }
        }
    }

    /**
     * A whole return prints under the return's name ("smith.r23": "smith.pdf"), whichever spouse
     * of a couple's return comes first in it: both spouses print. One form's print carries the
     * return file's whole name and ends in a mark of its own ("smith.r23.form-12.pdf",
     * "smith.r23.spouse-form-12.pdf"), so it never takes the name of another return's print,
     * "smith_12.r23"'s say.
     */
    static String printName(String returnFile, boolean spouse, int formUid)
    {
        if (formUid == 0)
            return baseName(returnFile) + ".pdf";
        String mark = (spouse ? "spouse-form-" : "form-") + formUid;
        return new File(returnFile).getName() + "." + mark + ".pdf";
    }

    /** The return file's name without its folder and extension. */
    private static String baseName(String path)
    {
        String name = new File(path).getName();
        int dot = name.lastIndexOf('.');
        return dot > 0 ? name.substring(0, dot) : name;
    }

    private static String reasonOf(Throwable e)
    {
        if (e instanceof FileSystemException && ((FileSystemException) e).getReason() != null)
            return ((FileSystemException) e).getReason();
        String message = e.getMessage();
        return message == null || message.isEmpty() ? e.toString() : message;
    }

    private static String decode(byte[] bytes)
    {
        return bytes == null ? "" : new String(bytes, StandardCharsets.UTF_8);
    }

    private static void report(Throwable e)
    {
        // The first failure is the reason; a failed clean-up after it is not.
        if (failure == null)
            failure = reasonOf(e);
        try {
            System.err.println("pressel: " + e);
        } catch (Throwable ignored) {
            // Nothing is left to tell.
        }
    }
}
