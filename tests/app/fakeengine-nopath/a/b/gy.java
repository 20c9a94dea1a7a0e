package a.b;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Paths;

// A stand-in print engine without "a()": it writes its PDF but cannot say where.
public class gy {
    private String outputFolder = "";

    public gy() {}
    public void zqif(String pdfFolder) {}
    public void a(String xmlFolder) {}
    public void a(byte[] folder) {
        outputFolder = new String(folder, StandardCharsets.UTF_8);
    }
    public void zqif(int flags) {}
    public void zqdo() {}
    public void zqint() {}
    public void zqnew() {}
    public void zqfor() {}
    public void a(int jobCode) {}
    public int zqif(byte[] path) {
        return 0;
    }
    public int a(int spouse, int formUid) {
        try {
            Files.write(Paths.get(outputFolder, "written.pdf"),
                        "%PDF-1.4 fake\n".getBytes(StandardCharsets.US_ASCII));
        } catch (IOException e) {
            return 1;
        }
        return 0;
    }
}
