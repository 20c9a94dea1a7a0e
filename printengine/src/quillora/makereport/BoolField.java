package quillora.makereport;

import java.io.IOException;

public class BoolField extends Field
{
    private boolean value;

    public BoolField(String key, int since, int last)
    {
        super(key, since, last);
    }

    public BoolField(String key, int code, int since, int last)
    {
        super(key, code, since, last);
    }

    @Override
    protected void readValue(LEDataInputStream in) throws IOException
    {
        value = in.readInt() != 0;
    }

    public boolean getValue()
    {
        return value;
    }

    @Override
    public boolean isEmpty()
    {
        return !value;
    }

    @Override
    public String getText()
    {
        return value ? "Yes" : "No";
    }
}
