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

    /**
     * False for a form the form table gives no printed layout (retired data the program keeps
     * for older files): a whole-return print leaves it out. A form the table does not know is
     * kept, so its page can say that it could not be printed.
     */
    public boolean hasPrintedLayout()
    {
        if (kind != FormData.KIND_FORM)
            return true;
        InfoFileItem info = TaxFormType.getFormTypeInfo(typeId);
        return info == null || (info.strFile2 != null && !info.strFile2.isEmpty());
    }

    public boolean isForm(int formId)
    {
        return kind == FormData.KIND_FORM && typeId == formId;
    }
}
