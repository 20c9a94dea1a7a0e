package quillora.makereport;

import java.io.IOException;
import java.util.ArrayList;
import java.util.Collections;
import java.util.List;

/** A worksheet inside a form record: its fields follow the form's own, from its since-version on. */
public class WorksheetData
{
    private final String name;
    private final int since;
    private final List<Field> fields = new ArrayList<>();

    public WorksheetData(String name, int since)
    {
        this.name = name;
        this.since = since;
    }

    public String getName()
    {
        return name;
    }

    public int getSinceVersion()
    {
        return since;
    }

    public <T extends Field> T addField(T field)
    {
        fields.add(field);
        return field;
    }

    public List<Field> getFields()
    {
        return Collections.unmodifiableList(fields);
    }

    public Field findField(String key)
    {
        for (Field field : fields) {
            if (field.getKey().equals(key))
                return field;
        }
        return null;
    }

    public void readDataFromStream(LEDataInputStream in, int version) throws IOException
    {
        if (version < since)
            return;
        for (Field field : fields)
            field.readDataFromStream(in, version);
    }
}
