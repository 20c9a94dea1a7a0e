import java.io.ByteArrayOutputStream;
import java.io.DataInputStream;
import java.io.DataOutputStream;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.HashMap;
import java.util.Map;

/**
 * Gives methods of a compiled class names that Java source cannot declare ("if", "do", "int",
 * "new", "for"). The source declares them as zqif, zqdo, zqint, zqnew and zqfor; this tool
 * rewrites those UTF-8 constants of the class file in place. Usage: KeywordRenamer file.class...
 */
public final class KeywordRenamer
{
    private static final Map<String, String> NAMES = new HashMap<>();
    static {
        NAMES.put("zqif", "if");
        NAMES.put("zqdo", "do");
        NAMES.put("zqint", "int");
        NAMES.put("zqnew", "new");
        NAMES.put("zqfor", "for");
    }

    public static void main(String[] args) throws IOException
    {
        if (args.length == 0) {
            System.err.println("usage: KeywordRenamer file.class...");
            System.exit(2);
        }
        for (String arg : args) {
            Path path = Paths.get(arg);
            byte[] in = Files.readAllBytes(path);
            ByteArrayOutputStream out = new ByteArrayOutputStream(in.length);
            int renamed = rename(in, out);
            if (renamed == 0) {
                System.err.println(arg + ": no placeholder method names to rename");
                System.exit(1);
            }
            Files.write(path, out.toByteArray());
        }
    }

    static int rename(byte[] classFile, ByteArrayOutputStream sink) throws IOException
    {
        DataInputStream in = new DataInputStream(new java.io.ByteArrayInputStream(classFile));
        DataOutputStream out = new DataOutputStream(sink);
        if (in.readInt() != 0xCAFEBABE)
            throw new IOException("not a class file");
        out.writeInt(0xCAFEBABE);
        out.writeShort(in.readUnsignedShort()); // minor
        out.writeShort(in.readUnsignedShort()); // major
        int count = in.readUnsignedShort();
        out.writeShort(count);
        int renamed = 0;
        for (int i = 1; i < count; ++i) {
            int tag = in.readUnsignedByte();
            out.writeByte(tag);
            switch (tag) {
            case 1: { // Utf8
                String text = in.readUTF();
                String replacement = NAMES.get(text);
                if (replacement != null) {
                    text = replacement;
                    ++renamed;
                }
                out.writeUTF(text);
                break;
            }
            case 3: case 4: // Integer, Float
                out.writeInt(in.readInt());
                break;
            case 5: case 6: // Long, Double take two slots
                out.writeLong(in.readLong());
                ++i;
                break;
            case 7: case 8: case 16: case 19: case 20: // Class, String, MethodType, Module, Package
                out.writeShort(in.readUnsignedShort());
                break;
            case 9: case 10: case 11: case 12: case 17: case 18: // refs, NameAndType, dynamic
                out.writeInt(in.readInt());
                break;
            case 15: // MethodHandle
                out.writeByte(in.readUnsignedByte());
                out.writeShort(in.readUnsignedShort());
                break;
            default:
                throw new IOException("unknown constant pool tag " + tag);
            }
        }
        // The rest of the class refers to constants by index only, so it is copied unchanged.
        byte[] rest = in.readAllBytes();
        out.write(rest);
        out.flush();
        return renamed;
    }
}
