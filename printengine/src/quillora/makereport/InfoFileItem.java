package quillora.makereport;

/** One row of the form table: the form id, its CRA form number and its two layout files. */
public class InfoFileItem
{
    public final int nFormType;
    public final String strFormCode;
    public final String strFile1;
    public final String strFile2;

    public InfoFileItem(int nFormType, String strFormCode, String strFile1, String strFile2)
    {
        this.nFormType = nFormType;
        this.strFormCode = strFormCode;
        this.strFile1 = strFile1;
        this.strFile2 = strFile2;
    }
}
