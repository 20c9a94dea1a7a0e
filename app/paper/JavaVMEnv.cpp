#include "JavaVMEnv.h"

#include "CT1AppConfig.h"
#include "ProgramPlace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QtGlobal>

#include <atomic>
#include <csetjmp>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

namespace {

using GetDefaultJavaVMInitArgsFn = jint(JNICALL *)(void *);
using CreateJavaVMFn = jint(JNICALL *)(JavaVM **, void **, void *);

const char *const kEntryClass = "a/b/gy";

CT1AppConfig *s_settings = nullptr;
QString s_applicationFolder;
QString s_runFolder;

// A pending Java exception makes every further JNI call undefined, so each call that may throw
// is followed by this; true when one was pending.
bool threw(JNIEnv *env)
{
    if (!env->ExceptionCheck())
        return false;
    env->ExceptionClear();
    return true;
}

// Clears a pending exception like threw, and tells apart the runtime's own failure (out of
// memory, say: a java.lang.VirtualMachineError), whose text it gives; empty for any other.
bool threw(JNIEnv *env, QString &runtimeFailure)
{
    runtimeFailure.clear();
    jthrowable pending = env->ExceptionOccurred();
    if (!pending)
        return false;
    env->ExceptionClear();
    jclass vmError = env->FindClass("java/lang/VirtualMachineError");
    if (threw(env) || !vmError || !env->IsInstanceOf(pending, vmError))
        return true;
    jclass throwable = env->FindClass("java/lang/Throwable");
    jmethodID describe = throwable && !threw(env)
        ? env->GetMethodID(throwable, "toString", "()Ljava/lang/String;")
        : nullptr;
    jstring text = describe && !threw(env)
        ? static_cast<jstring>(env->CallObjectMethod(pending, describe))
        : nullptr;
    if (!threw(env) && text) {
        const jsize length = env->GetStringLength(text);
        runtimeFailure = QString(length, Qt::Uninitialized);
        env->GetStringRegion(text, 0, length, reinterpret_cast<jchar *>(runtimeFailure.data()));
        if (threw(env))
            runtimeFailure.clear();
    }
    // With too little memory left even for its text, the kind of failure is still told.
    if (runtimeFailure.isEmpty())
        runtimeFailure = QStringLiteral("the Java runtime failed");
    return true;
}

jmethodID methodOf(JNIEnv *env, jclass cls, const char *name, const char *signature)
{
    jmethodID id = env->GetMethodID(cls, name, signature);
    return threw(env) ? nullptr : id;
}

// From UTF-16, so any text arrives unchanged (the JNI's own UTF-8 form is a modified one).
jstring javaString(JNIEnv *env, const QString &text)
{
    jstring string = env->NewString(reinterpret_cast<const jchar *>(text.utf16()), text.size());
    return threw(env) ? nullptr : string;
}

jbyteArray javaBytes(JNIEnv *env, const QByteArray &bytes)
{
    jbyteArray array = env->NewByteArray(bytes.size());
    if (threw(env) || !array)
        return nullptr;
    env->SetByteArrayRegion(
        array, 0, bytes.size(), reinterpret_cast<const jbyte *>(bytes.constData()));
    return threw(env) ? nullptr : array;
}

QString fromJava(JNIEnv *env, jstring string)
{
    const jsize length = env->GetStringLength(string);
    QString text(length, Qt::Uninitialized);
    env->GetStringRegion(string, 0, length, reinterpret_cast<jchar *>(text.data()));
    return threw(env) ? QString() : text;
}

void writeStdErr(const char *line)
{
    std::fprintf(stderr, "%s\n", line);
    std::fflush(stderr);
}

// The runtime calls its exit and abort hooks instead of ending the process itself, and ends it
// when a hook returns. While a call of ours into the runtime is guarded, the hooks send that call
// back instead, so that an option it cannot start with or an exit in the engine leaves the
// program running with its windows.
struct RuntimeEndEscape
{
    sigjmp_buf jump;
    pthread_t thread {};
    std::atomic<bool> armed {false};
    // Set by the first hook call that sends the guarded call back; never cleared.
    std::atomic<bool> leaving {false};
    std::atomic<bool> aborted {false};
    std::atomic<int> exitCode {0};
};
RuntimeEndEscape s_escape;

std::mutex s_outputMutex;
std::string s_runtimeOutput;

int escapeSignal()
{
    return SIGRTMIN + 4;
}

void onEscapeSignal(int)
{
    if (s_escape.armed.load() && s_escape.leaving.load())
        siglongjmp(s_escape.jump, 1);
}

void leaveRuntime()
{
    // No call of ours waits on the runtime (a signal that ends the program, say): it ends the
    // process as it always did.
    if (!s_escape.armed.load())
        return;
    if (!s_escape.leaving.exchange(true)) {
        if (pthread_equal(pthread_self(), s_escape.thread))
            siglongjmp(s_escape.jump, 1);
        // One of the runtime's own threads: the waiting call is sent back by a signal.
        pthread_kill(s_escape.thread, escapeSignal());
    }
    // Returning would end the process.
    for (;;)
        pause();
}

void JNICALL onRuntimeExit(jint code)
{
    s_escape.exitCode.store(code);
    leaveRuntime();
}

void JNICALL onRuntimeAbort()
{
    s_escape.aborted.store(true);
    leaveRuntime();
}

// What the runtime writes of its own goes on to its stream, and its last lines are kept for the
// message that tells why it ended.
jint JNICALL onRuntimeOutput(FILE *stream, const char *format, va_list args)
{
    va_list copy;
    va_copy(copy, args);
    char text[1024];
    std::vsnprintf(text, sizeof(text), format, copy);
    va_end(copy);
    {
        std::lock_guard<std::mutex> lock(s_outputMutex);
        s_runtimeOutput += text;
        const size_t kept = 4096;
        if (s_runtimeOutput.size() > kept)
            s_runtimeOutput.erase(0, s_runtimeOutput.size() - kept);
    }
    return std::vfprintf(stream, format, args);
}

// The runtime's own last line, without its preamble; else what the hook was told.
QString runtimeEndReason()
{
    QString output;
    {
        std::lock_guard<std::mutex> lock(s_outputMutex);
        output = QString::fromLocal8Bit(s_runtimeOutput.c_str());
    }
    QStringList lines = output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    while (!lines.isEmpty()) {
        const QString line = lines.takeLast().trimmed();
        if (!line.isEmpty()
            && !line.startsWith(QLatin1String("Error occurred during initialization")))
            return line;
    }
    if (s_escape.aborted.load())
        return QStringLiteral("the Java runtime stopped");
    return QStringLiteral("the Java runtime ended with code %1").arg(s_escape.exitCode.load());
}

} // namespace

// Built at program start, destroyed at exit.
JavaVMEnv JavaVMEnv::instance;

JavaVMEnv::JavaVMEnv()
{
    ClearVar();
}

JavaVMEnv::~JavaVMEnv()
{
    // A virtual machine keeps running code of its library until the process is gone, so the
    // library is only let go when none was created.
    if (jvmLibrary && !jvm) {
        jvmLibrary->unload();
        delete jvmLibrary;
    }
}

JavaVMEnv *JavaVMEnv::getInstance()
{
    return &instance;
}

void JavaVMEnv::ClearVar()
{
    jvmLibrary = nullptr;
    jvm = nullptr;
    env = nullptr;
    ready = false;
}

void JavaVMEnv::setSettings(CT1AppConfig *settings)
{
    s_settings = settings;
}

void JavaVMEnv::setApplicationFolder(const QString &folder)
{
    s_applicationFolder = folder;
}

void JavaVMEnv::setRunFolder(const QString &folder)
{
    s_runFolder = folder;
}

QString JavaVMEnv::runFolder()
{
    if (!s_runFolder.isEmpty())
        return s_runFolder;
    return ProgramPlace::currentRunFolder();
}

QStringList JavaVMEnv::fixedOptions(const QString &runFolder)
{
    // The runtime reads "%p" as its process id and "%%" as a percent sign, so the folder's own
    // percent signs are doubled.
    QString folder = QDir::cleanPath(runFolder);
    folder.replace(QLatin1Char('%'), QStringLiteral("%%"));
    const QString errorFile = folder + QStringLiteral("/hs_err_pid%p.log");
    // -Xrs: the stop signals stay the program's, which ends as on a closed window; the runtime
    // would take them and end the process in the middle of a print.
    // The runtime's crash report may quote a return's data: it goes to the private run folder,
    // not the folder the program was started from.
    // -XX:-UsePerfData: the machine is never destroyed, so the performance file it would keep in
    // /tmp/hsperfdata_<user>/ would outlive every process that printed.
    return {QStringLiteral("-Xrs"),
        QStringLiteral("-XX:ErrorFile=") + errorFile,
        QStringLiteral("-XX:-UsePerfData")};
}

QStringList JavaVMEnv::startOptions(
    const QString &classPath, const QStringList &configured, const QString &runFolder)
{
    // Of an option given twice the runtime takes the last: the fixed ones come after the
    // configured ones, which cannot undo them.
    return QStringList {QStringLiteral("-Djava.class.path=") + classPath} + configured
        + fixedOptions(runFolder);
}

CT1AppConfig &JavaVMEnv::settings()
{
    if (s_settings)
        return *s_settings;
    // Without an application object (tests, tools): the defaults of the program's own folders.
    return ProgramPlace::currentConfig();
}

QString JavaVMEnv::loadedLibrary() const
{
    return jvmLibrary && jvmLibrary->isLoaded() ? jvmLibrary->fileName() : QString();
}

bool JavaVMEnv::survivesRuntimeEnd(const std::function<void()> &call)
{
    static const bool installed = [] {
        struct sigaction action = {};
        action.sa_handler = onEscapeSignal;
        sigemptyset(&action.sa_mask);
        return sigaction(escapeSignal(), &action, nullptr) == 0;
    }();
    Q_UNUSED(installed);
    s_escape.thread = pthread_self();
    if (sigsetjmp(s_escape.jump, 1) != 0) {
        s_escape.armed.store(false);
        // The runtime stands stopped inside its exit: nothing may call into it again.
        runtimeEnded = true;
        ready = false;
        endedReason = runtimeEndReason();
        return false;
    }
    s_escape.armed.store(true);
    call();
    s_escape.armed.store(false);
    return true;
}

int JavaVMEnv::Init()
{
    if (runtimeEnded)
        return RuntimeEnded;
    if (runtimeFailed)
        return RuntimeFailed;
    if (ready)
        return 0;
    const CT1AppConfig &config = settings();
    pdfFolder = config.PDFPATH.toQString();
    xmlFolder = config.XMLPATH.toQString();
    classPath = config.JAVACLASSPATH.toQString();
    extraOptions = config.javaOptions();

    CString path;
    int result = DetectJRE(path);
    if (result != 0)
        return result;
    // Once a virtual machine exists its library stays: a second runtime loaded beside it could
    // start a second machine in the process.
    if (!jvm) {
        if (jvmLibrary) {
            jvmLibrary->unload();
            delete jvmLibrary;
        }
        jvmLibrary = new QLibrary(path.toQString());
    }
    result = GetJavaEnvironment();
    if (result == 0)
        ready = true;
    return result;
}

int JavaVMEnv::DetectJRE(CString &path)
{
    const QString folder = s_applicationFolder.isEmpty() ? QCoreApplication::applicationDirPath()
                                                         : s_applicationFolder;
    const QString bundled
        = QStringLiteral("%1/../Frameworks/openjdk/jre/lib/amd64/server/libjvm.so").arg(folder);
    if (QFileInfo(bundled).isFile()) {
        path = bundled;
        return 0;
    }
    const QString configured = settings().JVMPATH.toQString();
    // A relative path would load whatever library lies in the working folder.
    if (!configured.isEmpty() && QFileInfo(configured).isAbsolute()
        && QFileInfo(configured).isFile()) {
        path = configured;
        return 0;
    }
    return -21;
}

int JavaVMEnv::GetJavaEnvironment()
{
    if (!jvmLibrary)
        return -21;
    auto getDefaultArgs = reinterpret_cast<GetDefaultJavaVMInitArgsFn>(
        jvmLibrary->resolve("JNI_GetDefaultJavaVMInitArgs"));
    if (!getDefaultArgs) {
        writeStdErr("JVM library did not contain JNI_GetDefaultJavaVMInitArgs entry point.");
        return -3;
    }
    if (!jvmLibrary->resolve("JNI_GetCreatedJavaVMs")) {
        writeStdErr("JVM library did not contain JNI_GetCreatedJavaVMs entry point.");
        return -4;
    }
    auto createVM = reinterpret_cast<CreateJavaVMFn>(jvmLibrary->resolve("JNI_CreateJavaVM"));
    if (!createVM) {
        writeStdErr("JVM library did not contain JNI_CreateJavaVM entry point.");
        return -5;
    }

    vmArgs = JavaVMInitArgs {};
    vmArgs.version = JNI_VERSION_1_2;
    if (getDefaultArgs(&vmArgs) != JNI_OK)
        return -7;

    // As long as the class path is: a fixed buffer would cut a long one.
    optionTexts.clear();
    for (const QString &option : startOptions(classPath, extraOptions, runFolder()))
        optionTexts.push_back(option.toUtf8());
    options.assign(optionTexts.size(), JavaVMOption {});
    for (size_t i = 0; i < optionTexts.size(); ++i)
        options[i].optionString = optionTexts[i].data();
    // The runtime's ways to end the process, turned into a print error.
    static char exitHook[] = "exit";
    static char abortHook[] = "abort";
    static char outputHook[] = "vfprintf";
    options.push_back({exitHook, reinterpret_cast<void *>(&onRuntimeExit)});
    options.push_back({abortHook, reinterpret_cast<void *>(&onRuntimeAbort)});
    options.push_back({outputHook, reinterpret_cast<void *>(&onRuntimeOutput)});
    vmArgs.version = JNI_VERSION_1_2;
    vmArgs.nOptions = jint(options.size());
    vmArgs.options = options.data();
    vmArgs.ignoreUnrecognized = JNI_FALSE;

    // A process holds one machine: asking the runtime for another after a start that failed
    // past its creation can crash it.
    if (jvm)
        return -10;
    JavaVM *createdVM = nullptr;
    JNIEnv *createdEnv = nullptr;
    jint created = JNI_ERR;
    if (!survivesRuntimeEnd([&] {
            created = createVM(&createdVM, reinterpret_cast<void **>(&createdEnv), &vmArgs);
        }))
        return RuntimeEnded;
    if (created != JNI_OK || !createdVM || !createdEnv)
        return -10;
    jvm = createdVM;
    env = createdEnv;

    if (env->PushLocalFrame(16) != JNI_OK) {
        threw(env);
        return -101;
    }
    int result = 0;
    jclass cls = env->FindClass(kEntryClass);
    QString failure;
    if (threw(env, failure) || !cls) {
        result = failedWith(failure, -101);
    } else {
        const struct
        {
            const char *name;
            const char *signature;
            int code;
        } checked[] = {{"<init>", "()V", -102},
            {"if", "(Ljava/lang/String;)V", -103},
            {"a", "(Ljava/lang/String;)V", -104},
            {"a", "([B)V", -105}};
        for (const auto &method : checked) {
            if (!methodOf(env, cls, method.name, method.signature)) {
                result = method.code;
                break;
            }
        }
        if (result == 0) {
            // Looked up, not required here; the job checks them.
            methodOf(env, cls, "if", "([B)I");
            methodOf(env, cls, "a", "(II)I");
        }
    }
    env->PopLocalFrame(nullptr);
    return result;
}

void JavaVMEnv::setNoBarcodeReasons(const QString &filer, const QString &spouse)
{
    noBarcodeReasons[0] = filer;
    noBarcodeReasons[1] = spouse;
}

void JavaVMEnv::setShownNotes(int person, const ShownNotes &notes)
{
    if (person == 0 || person == 1)
        shownNotes[person] = notes;
}

int JavaVMEnv::doJob(CString &returnFile,
    bool spouse,
    int jobCode,
    int formUid,
    int printFlags,
    const char *outputFolder,
    CString &producedPath)
{
    if (runtimeEnded)
        return RuntimeEnded;
    if (runtimeFailed)
        return RuntimeFailed;
    if (!jvm || !env)
        return -10;
    // Every reference the job makes goes with its frame, so jobs do not pile them up.
    if (env->PushLocalFrame(32) != JNI_OK) {
        threw(env);
        return -108;
    }
    int result = 0;
    if (!survivesRuntimeEnd([&] {
            result = runJob(
                returnFile, spouse, jobCode, formUid, printFlags, outputFolder, producedPath);
        }))
        return RuntimeEnded;
    threw(env);
    env->PopLocalFrame(nullptr);
    failedWith(runtimeFailure, result);
    return result;
}

int JavaVMEnv::failedWith(const QString &failure, int code)
{
    if (failure.isEmpty())
        return code;
    // A runtime out of memory for its classes keeps the classes it could not set up broken: it
    // is not used again, and every print tells the same.
    runtimeFailure = failure;
    runtimeFailed = true;
    ready = false;
    return RuntimeFailed;
}

int JavaVMEnv::runJob(const CString &returnFile,
    bool spouse,
    int jobCode,
    int formUid,
    int printFlags,
    const char *outputFolder,
    CString &producedPath)
{
    engineFailure.clear();
    runtimeFailure.clear();
    jclass cls = env->FindClass(kEntryClass);
    if (threw(env, runtimeFailure) || !cls)
        return runtimeFailure.isEmpty() ? -101 : RuntimeFailed;

    jmethodID construct = methodOf(env, cls, "<init>", "()V");
    if (!construct)
        return -102;
    jmethodID setPdfFolder = methodOf(env, cls, "if", "(Ljava/lang/String;)V");
    if (!setPdfFolder)
        return -103;
    jmethodID setXmlFolder = methodOf(env, cls, "a", "(Ljava/lang/String;)V");
    if (!setXmlFolder)
        return -104;
    jmethodID setOutputFolder = methodOf(env, cls, "a", "([B)V");
    if (!setOutputFolder)
        return -105;
    // Optional: an engine without it still prints, and the produced path stays empty.
    jmethodID getProducedPath = methodOf(env, cls, "a", "()Ljava/lang/String;");
    jmethodID setFlags = methodOf(env, cls, "if", "(I)V");
    if (!setFlags)
        return -112;
    jmethodID readReturn = methodOf(env, cls, "if", "([B)I");
    if (!readReturn)
        return -106;
    jmethodID writePdf = methodOf(env, cls, "a", "(II)I");
    if (!writePdf)
        return -107;

    jobject engine = env->NewObject(cls, construct);
    if (threw(env) || !engine)
        return -108;
    jmethodID start = methodOf(env, cls, "do", "()V");
    if (!start)
        return -124;

    jstring pdf = javaString(env, pdfFolder);
    if (!pdf)
        return -109;
    env->CallVoidMethod(engine, setPdfFolder, pdf);
    threw(env);
    jstring xml = javaString(env, xmlFolder);
    if (!xml)
        return -111;
    env->CallVoidMethod(engine, setXmlFolder, xml);
    threw(env);

    const QByteArray folder
        = outputFolder && *outputFolder ? QByteArray(outputFolder) : settings().RetPdfPath.toUtf8();
    jbyteArray output = javaBytes(env, folder);
    if (!output)
        return -111;
    env->CallVoidMethod(engine, setOutputFolder, output);
    threw(env);
    env->CallVoidMethod(engine, setFlags, jint(printFlags));
    threw(env);
    env->CallVoidMethod(engine, start);
    threw(env);

    jmethodID prepare = methodOf(env, cls, "int", "()V");
    if (!prepare)
        return -120;
    env->CallVoidMethod(engine, prepare);
    threw(env);
    if (!settings().PrintHeader) {
        jmethodID noHeader = methodOf(env, cls, "new", "()V");
        if (!noHeader)
            return -121;
        env->CallVoidMethod(engine, noHeader);
        threw(env);
    }
    jmethodID layout = methodOf(env, cls, "for", "()V");
    if (!layout)
        return -122;
    env->CallVoidMethod(engine, layout);
    threw(env);
    if (jobCode != 0) {
        jmethodID setJob = methodOf(env, cls, "a", "(I)V");
        if (!setJob)
            return -123;
        env->CallVoidMethod(engine, setJob, jint(jobCode));
        threw(env);
    }

    jbyteArray path = javaBytes(env, returnFile.toUtf8());
    if (!path)
        return -130;
    // An exception leaves no result to trust, so it is taken as a refusal.
    const jint read = env->CallIntMethod(engine, readReturn, path);
    const bool readThrew = threw(env, runtimeFailure);
    qInfo("read data: %d", int(read));
    if (!runtimeFailure.isEmpty())
        return RuntimeFailed;
    if (readThrew || (read != 0 && read != 5166 && read != 5167))
        return -116;

    // Optional: an engine without it prints no line for a return without a barcode.
    if (jmethodID noBarcode = methodOf(env, cls, "a", "(ILjava/lang/String;)V")) {
        for (jint person = 0; person < 2; ++person) {
            const QString reason = noBarcodeReasons[person];
            if (reason.isEmpty())
                continue;
            if (jstring text = javaString(env, reason)) {
                env->CallVoidMethod(engine, noBarcode, person, text);
                threw(env);
            }
        }
    }
    noBarcodeReasons[0].clear();
    noBarcodeReasons[1].clear();

    // Optional: an engine without it prints no note a page shows only for some returns.
    if (jmethodID note = methodOf(env, cls, "a", "(IILjava/lang/String;)V")) {
        for (jint person = 0; person < 2; ++person) {
            for (auto entry = shownNotes[person].cbegin(); entry != shownNotes[person].cend();
                 ++entry) {
                if (entry.value().isEmpty())
                    continue;
                if (jstring names = javaString(env, entry.value().join(QLatin1Char('\n')))) {
                    env->CallVoidMethod(engine, note, person, jint(entry.key()), names);
                    threw(env);
                    env->DeleteLocalRef(names);
                }
            }
        }
    }
    shownNotes[0].clear();
    shownNotes[1].clear();

    const jint written = env->CallIntMethod(engine, writePdf, jint(spouse ? 1 : 0), jint(formUid));
    const bool writeThrew = threw(env, runtimeFailure);
    qInfo("write data: %d", int(written));
    if (!runtimeFailure.isEmpty())
        return RuntimeFailed;
    if (writeThrew || written != 0) {
        // Optional: an engine without it leaves the reason to the folder's own check.
        if (jmethodID reason = methodOf(env, cls, "b", "()Ljava/lang/String;")) {
            auto text = static_cast<jstring>(env->CallObjectMethod(engine, reason));
            if (!threw(env) && text)
                engineFailure = fromJava(env, text);
        }
        return -117;
    }

    if (getProducedPath) {
        auto text = static_cast<jstring>(env->CallObjectMethod(engine, getProducedPath));
        if (!threw(env) && text)
            producedPath = fromJava(env, text);
    }
    return 0;
}
