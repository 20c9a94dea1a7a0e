package quillora.makereport;

import java.util.ArrayList;
import java.util.Collections;
import java.util.List;

/** What the engine keeps of one person's record of a return file. */
public final class PersonRecord
{
    private final int version;
    private final int taxYear;
    private final int returnId;
    private final int jurisdiction;
    private final List<FormEntry> entries;
    private final byte[] barcodeRecord;
    private final List<byte[]> statementRecords;

    public PersonRecord(int version, int taxYear, int returnId, int jurisdiction,
        List<FormEntry> entries, byte[] barcodeRecord, List<byte[]> statementRecords)
    {
        this.version = version;
        this.taxYear = taxYear;
        this.returnId = returnId;
        this.jurisdiction = jurisdiction;
        this.entries = Collections.unmodifiableList(new ArrayList<>(entries));
        this.barcodeRecord = barcodeRecord == null ? new byte[0] : barcodeRecord.clone();
        List<byte[]> statements = new ArrayList<>();
        if (statementRecords != null) {
            for (byte[] record : statementRecords)
                statements.add(record.clone());
        }
        this.statementRecords = Collections.unmodifiableList(statements);
    }

    public int getVersion()
    {
        return version;
    }

    public int getTaxYear()
    {
        return taxYear;
    }

    /** The print mark of the record: -100 until the return is printed. */
    public int getReturnId()
    {
        return returnId;
    }

    public int getJurisdiction()
    {
        return jurisdiction;
    }

    /** Forms, then slips, then notes, each in the order of the file. */
    public List<FormEntry> getEntries()
    {
        return entries;
    }

    /** A single return's spouse record holds no forms: there is no return to print. */
    public boolean hasReturn()
    {
        for (FormEntry entry : entries) {
            if (entry.getKind() == FormData.KIND_FORM)
                return true;
        }
        return false;
    }

    /** The form or slip with this unique id, or null. */
    public FormEntry findByUniqueId(int uniqueId)
    {
        if (uniqueId <= 0)
            return null;
        for (FormEntry entry : entries) {
            if (entry.getKind() != FormData.KIND_NOTE && entry.getUniqueId() == uniqueId)
                return entry;
        }
        return null;
    }

    /** The first form of this id that the engine could read, or null. */
    public FormData findForm(int formId)
    {
        for (FormEntry entry : entries) {
            if (entry.isForm(formId) && entry.getData() != null)
                return entry.getData();
        }
        return null;
    }

    /** The T1 barcode record; empty when the return carries no barcode. */
    public byte[] getBarcodeRecord()
    {
        return barcodeRecord.clone();
    }

    public boolean hasBarcode()
    {
        return barcodeRecord.length > 0;
    }

    public List<byte[]> getStatementRecords()
    {
        List<byte[]> copy = new ArrayList<>();
        for (byte[] record : statementRecords)
            copy.add(record.clone());
        return copy;
    }
}
