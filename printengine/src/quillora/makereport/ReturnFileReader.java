package quillora.makereport;

import java.io.IOException;
import java.io.InputStream;
import java.nio.file.Files;
import java.nio.file.InvalidPathException;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/**
 * Reads a saved return file: the filer's and the spouse's person records, laid out as the
 * program writes them, each form, slip and note through the mirror of its record. The dependants
 * and settings after the two records are not needed for printing and are not read.
 */
public final class ReturnFileReader
{
    /** The program never writes a return file near this size. */
    public static final int MAX_FILE_BYTES = 64 * 1024 * 1024;

    private static final int NEWEST_VERSION = 66092;
    /** From this version on a form record says whether the calculation added the form. */
    private static final int ADDED_BY_CALCULATION_VERSION = 66084;
    private static final int MAX_RECORDS = 10000;
    private static final int MAX_UNIQUE_ID = 0x3fffffff;
    private static final int MAX_JURISDICTION = 16;
    private static final int MAX_RESERVED_STRINGS = 64;
    private static final int MARKER_SIZE = 8;
    private static final byte MARKER_BYTE = 0x62;
    /** How far an older, unframed statement block may reach before its closing marker. */
    private static final int OLD_STATEMENT_SEARCH = 3100;

    private ReturnFileReader()
    {
    }

    /** The filer's record, then the spouse's. */
    public static PersonRecord[] readFile(String path) throws ReturnFileException
    {
        Path file;
        try {
            file = Paths.get(path);
        } catch (InvalidPathException e) {
            throw new ReturnFileException(ReturnFileException.UNREADABLE, "bad path: " + path);
        }
        if (!Files.isRegularFile(file) || !Files.isReadable(file))
            throw new ReturnFileException(ReturnFileException.UNREADABLE, "cannot read " + path);
        byte[] data;
        try (InputStream in = Files.newInputStream(file)) {
            data = in.readNBytes(MAX_FILE_BYTES + 1);
        } catch (IOException e) {
            throw new ReturnFileException(ReturnFileException.UNREADABLE, "cannot read " + path);
        }
        if (data.length > MAX_FILE_BYTES)
            throw damaged("larger than any return file");
        return read(data);
    }

    public static PersonRecord[] read(byte[] data) throws ReturnFileException
    {
        LEDataInputStream in = new LEDataInputStream(data);
        try {
            PersonRecord filer = readPerson(data, in);
            if (filer.getJurisdiction() == 0)
                throw damaged("the filer has no jurisdiction");
            PersonRecord spouse = readPerson(data, in);
            return new PersonRecord[] {filer, spouse};
        } catch (ReturnFileException e) {
            throw e;
        } catch (IOException | RuntimeException e) {
            // Short reads, bad lengths and records a mirror cannot take all mean damage.
            throw damaged(e.toString());
        }
    }

    private static ReturnFileException damaged(String why)
    {
        return new ReturnFileException(ReturnFileException.DAMAGED, "damaged return file: " + why);
    }

    private static PersonRecord readPerson(byte[] data, LEDataInputStream in) throws IOException
    {
        int version = in.readInt();
        int year = in.readInt();
        if ((version >>> 16) != 1)
            throw damaged("no return-file version");
        if (version > NEWEST_VERSION)
            throw new ReturnFileException(
                ReturnFileException.NEWER_VERSION, "written by a later version: " + version);
        if (version > 65988)
            in.readInt(); // spare
        int returnId = -100;
        if (version > 65865)
            returnId = in.readInt();

        // String 1 is the stored password and is never kept; string 2 is the pass text the
        // records are read with.
        int reserved = in.readInt();
        if (reserved < 0 || reserved > MAX_RESERVED_STRINGS)
            throw damaged("reserved area count " + reserved);
        String passText = "";
        for (int i = 0; i < reserved; ++i) {
            String text = in.readString();
            if (i == 1)
                passText = text;
        }

        int nextUniqueId = in.readInt();
        int jurisdiction = in.readInt();
        if (nextUniqueId < 0 || nextUniqueId > MAX_UNIQUE_ID)
            throw damaged("next unique id " + nextUniqueId);
        if (jurisdiction < 0 || jurisdiction > MAX_JURISDICTION)
            throw damaged("jurisdiction " + jurisdiction);

        List<FormEntry> entries = new ArrayList<>();
        boolean withIds = version > 65855;
        int count = readCount(in, withIds ? 16 : 8);
        for (int i = 0; i < count; ++i) {
            int formId = in.readInt();
            int uniqueId;
            int sharedId = 0;
            if (withIds) {
                uniqueId = checkedUniqueId(in.readInt());
                sharedId = in.readInt();
            } else {
                // Older files numbered their forms on reading, as the program does.
                uniqueId = nextUniqueId++;
            }
            if (version >= ADDED_BY_CALCULATION_VERSION) {
                // Nothing printed depends on it.
                int addedByCalculation = in.readInt();
                if (addedByCalculation != 0 && addedByCalculation != 1)
                    throw damaged("form origin " + addedByCalculation);
            }
            FormData form = MirrorFactory.newForm(formId);
            if (form == null && formId == 1)
                throw damaged("no layout for the T1, whose block follows its record");
            entries.add(new FormEntry(FormData.KIND_FORM, formId, uniqueId, sharedId,
                readRecord(in, form, version, passText)));
        }

        boolean slipSharedIds = version > 65856;
        count = readCount(in, slipSharedIds ? 16 : 12);
        for (int i = 0; i < count; ++i) {
            int slipId = in.readInt();
            int uniqueId = checkedUniqueId(in.readInt());
            int sharedId = slipSharedIds ? in.readInt() : 0;
            FormData slip = MirrorFactory.newSlip(slipId);
            entries.add(new FormEntry(FormData.KIND_SLIP, slipId, uniqueId, sharedId,
                readRecord(in, slip, version, passText)));
        }

        if (version > 65715) {
            count = readCount(in, 12);
            for (int i = 0; i < count; ++i) {
                in.readInt(); // kind of note record
                int noteId = in.readInt();
                FormData note = MirrorFactory.newNote();
                entries.add(new FormEntry(FormData.KIND_NOTE, noteId, 0, 0,
                    readRecord(in, note, version, passText)));
            }
        }

        byte[] barcode = new byte[0];
        List<byte[]> statements = new ArrayList<>();
        if (version > 65776) {
            // A record read out of step lands here: the marker proves the layout held.
            readMarker(in);
            int length = in.readInt();
            if (length > 0) {
                barcode = in.readBytes(length);
                readStatements(data, in, version, statements);
            }
            readMarker(in);
        }
        return new PersonRecord(
            version, year, returnId, jurisdiction, entries, barcode, statements);
    }

    /** The record through its mirror, or passed over whole when there is none (null then). */
    private static FormData readRecord(LEDataInputStream in, FormData mirror, int version,
        String passText) throws IOException
    {
        if (mirror == null) {
            in.readFrame(FormData.MAX_RECORD_BYTES);
            return null;
        }
        mirror.readDataFromStream(in, version, passText);
        return mirror;
    }

    private static int checkedUniqueId(int uniqueId) throws ReturnFileException
    {
        if (uniqueId > MAX_UNIQUE_ID)
            throw damaged("unique id " + uniqueId);
        return uniqueId;
    }

    /** A record count, no larger than the bytes left could hold at minBytes a record. */
    private static int readCount(LEDataInputStream in, int minBytes) throws IOException
    {
        int count = in.readInt();
        if (count < 0 || count > MAX_RECORDS || count > in.remaining() / minBytes)
            throw damaged("record count " + count);
        return count;
    }

    private static void readMarker(LEDataInputStream in) throws IOException
    {
        for (int i = 0; i < MARKER_SIZE; ++i) {
            if (in.readByte() != MARKER_BYTE)
                throw damaged("barcode marker missing at " + (in.position() - 1));
        }
    }

    private static void readStatements(
        byte[] data, LEDataInputStream in, int version, List<byte[]> out)
        throws IOException
    {
        int count = in.readInt();
        if (count <= 0)
            return;
        if (version >= 66064) {
            if (count > in.remaining() / 4)
                throw damaged("statement count " + count);
            for (int i = 0; i < count; ++i) {
                int length = in.readInt();
                if (length > 0)
                    out.add(in.readBytes(length));
            }
            return;
        }
        // Older blocks did not frame their statements: they run up to the closing marker and
        // are not printed.
        int start = in.position();
        int reach = Math.min(in.remaining(), OLD_STATEMENT_SEARCH);
        byte[] marker = new byte[MARKER_SIZE];
        Arrays.fill(marker, MARKER_BYTE);
        for (int k = 0; k + MARKER_SIZE <= reach; ++k) {
            if (Arrays.equals(data, start + k, start + k + MARKER_SIZE, marker, 0, MARKER_SIZE)) {
                in.skip(k);
                return;
            }
        }
        throw damaged("statement block without its closing marker");
    }
}
