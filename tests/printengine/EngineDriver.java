import java.lang.reflect.Method;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.List;

/**
 * Drives the print engine's entry class the way the program's bridge does: by reflection, in the
 * bridge's order, one new engine object per job and all jobs in one virtual machine. A job is
 * "returnFile outputFolder printFlags spouse formUid callNew(0/1) [jobCode]", with "-" as the
 * return file to write without reading; jobs are separated by "--". Prints one line per job:
 * "read=<code> write=<code> path=<path>".
 */
public final class EngineDriver
{
    public static void main(String[] args) throws Exception
    {
        List<String> job = new ArrayList<>();
        for (String arg : args) {
            if (arg.equals("--")) {
                runJob(job);
                job.clear();
            } else {
                job.add(arg);
            }
        }
        runJob(job);
    }

    private static void runJob(List<String> args) throws Exception
    {
        if (args.size() < 6) {
            System.err.println("a job is: returnFile outputFolder flags spouse uid new [job]");
            System.exit(2);
        }
        Object engine = Class.forName("a.b.gy").getConstructor().newInstance();
        call(engine, "if", new Class<?>[] {String.class}, "/nonexistent/pdf");
        call(engine, "a", new Class<?>[] {String.class}, "/nonexistent/xml");
        call(engine, "a", new Class<?>[] {byte[].class}, (Object) utf8(args.get(1)));
        call(engine, "if", new Class<?>[] {int.class}, Integer.parseInt(args.get(2)));
        call(engine, "do", new Class<?>[0]);
        call(engine, "int", new Class<?>[0]);
        if (args.get(5).equals("1"))
            call(engine, "new", new Class<?>[0]);
        call(engine, "for", new Class<?>[0]);
        int jobCode = args.size() > 6 ? Integer.parseInt(args.get(6)) : 0;
        if (jobCode != 0)
            call(engine, "a", new Class<?>[] {int.class}, jobCode);
        String read = "none";
        if (!args.get(0).equals("-")) {
            read = String.valueOf(
                call(engine, "if", new Class<?>[] {byte[].class}, (Object) utf8(args.get(0))));
        }
        Object write = call(engine, "a", new Class<?>[] {int.class, int.class},
            Integer.parseInt(args.get(3)), Integer.parseInt(args.get(4)));
        Object path = call(engine, "a", new Class<?>[0]);
        System.out.println(
            "read=" + read + " write=" + write + " path=" + (path == null ? "" : path));
    }

    private static byte[] utf8(String text)
    {
        return text.getBytes(StandardCharsets.UTF_8);
    }

    private static Object call(Object engine, String name, Class<?>[] types, Object... values)
        throws Exception
    {
        Method method = engine.getClass().getMethod(name, types);
        return method.invoke(engine, values);
    }
}
