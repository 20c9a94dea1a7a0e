package quillora.makereport;

import java.io.IOException;

public class StringField extends Field
{
    private String value = "";

    public StringField(String key, int since, int last)
    {
        super(key, since, last);
    }

    public StringField(String key, int code, int since, int last)
    {
        super(key, code, since, last);
    }

    @Override
    protected void readValue(LEDataInputStream in) throws IOException
    {
        value = in.readString();
    }

    public String getValue()
    {
        return value;
    }

    @Override
    public boolean isEmpty()
    {
        return value.trim().isEmpty();
    }

    @Override
    public String getText()
    {
        return value;
    }
}
