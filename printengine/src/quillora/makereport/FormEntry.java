package quillora.makereport;

/** One form, slip or note of a person's return, in the order the return lists them. */
public final class FormEntry
{
    private final int kind;
    private final int typeId;
    private final int uniqueId;
    private final int sharedId;
    private final FormData data;

    /** data is null when the engine has no layout for the id; its record was passed over. */
    public FormEntry(int kind, int typeId, int uniqueId, int sharedId, FormData data)
    {
        this.kind = kind;
        this.typeId = typeId;
        this.uniqueId = uniqueId;
        this.sharedId = sharedId;
        this.data = data;
    }

    /** FormData.KIND_FORM, KIND_SLIP or KIND_NOTE. */
    public int getKind()
    {
        return kind;
    }

    public int getTypeId()
    {
        return typeId;
    }

    /** 0 for notes, which have none. */
    public int getUniqueId()
    {
        return uniqueId;
    }

    public int getSharedId()
    {
        return sharedId;
    }

    public FormData getData()
    {
        return data;
    }

    public boolean isForm(int formId)
    {
        return kind == FormData.KIND_FORM && typeId == formId;
    }
}
