#pragma once

#include "CString.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

#include <jni.h>

class CT1AppConfig;
class QLibrary;

// The process-wide bridge to the Java print engine: loads the Java runtime library at run time,
// creates the one virtual machine of the process (the class path, the fixed options, then the
// configured options of CT1AppConfig::javaOptions) and runs print jobs on the engine's entry class.
// GUI thread only.
class JavaVMEnv
{
public:
    static JavaVMEnv *getInstance();

    // 0 when the engine is ready, else the code of the first failure:
    // -21 no runtime library; -3, -4, -5 an invocation function is missing from it (a line goes to
    // standard error); -7 default arguments refused; -10 the virtual machine could not be created
    // (an option it does not know, say; also every attempt after one that created it and then
    // failed, as a process holds one);
    // -101 to -105 the entry class or one of its first methods is missing; -12 the runtime
    // tried to end the process (runtimeEndedReason tells why), and every attempt after that; -13
    // the runtime failed loading the engine (lastRuntimeFailure tells why), or in a job, and every
    // attempt after that.
    int Init();
    // The runtime library: "<application folder>/../Frameworks/openjdk/jre/lib/amd64/server/
    // libjvm.so" when it is a file, else the key-file path JVMPATH when it is a file; 0 and the
    // path, or -21.
    int DetectJRE(CString &path);
    int GetJavaEnvironment();
    // One print job in the engine's fixed call order. 0, or the code of the failing step:
    // -101 to -108, -112, -124 and -120 to -123 a method or the engine object is missing; -109,
    // -111, -130 a Java text or byte array could not be made; -116 the engine did not accept the
    // return file (any read result other than 0, 5166, 5167, or an exception); -117 the engine did
    // not write the PDF; -13 the runtime itself failed (an out of memory error, say), and every
    // job after that; -10 when no virtual machine runs; -12 the runtime tried to end the
    // process during the job, and no job runs after that. producedPath becomes the engine's answer
    // to "a()" when the engine has that method and answers with text.
    int doJob(CString &returnFile,
        bool spouse,
        int jobCode,
        int formUid,
        int printFlags,
        const char *outputFolder,
        CString &producedPath);

    ~JavaVMEnv();
    JavaVMEnv(const JavaVMEnv &) = delete;
    JavaVMEnv &operator=(const JavaVMEnv &) = delete;

    // The runtime tried to end the process (an option it cannot start with, or an exit in the
    // engine): the program goes on and the engine is not used again.
    static constexpr int RuntimeEnded = -12;
    // Why it ended, as the runtime said it, in one line; empty until it has.
    QString runtimeEndedReason() const { return endedReason; }

    // The lines the next job's print shows for the filer's and the spouse's return when it
    // carries no barcode; empty for a return that has one. The job uses them once.
    void setNoBarcodeReasons(const QString &filer, const QString &spouse);

    // The notes the pages show for what the return does (why it leaves an NR4 slip off), by the
    // note's name, for each form or slip by its unique id, of the filer's (0) or the spouse's (1)
    // return: the next job prints them where the pages have them. A name followed by a tab and a
    // text prints that text, which the page's code put in the note, for the page's own words.
    // The job uses them once.
    using ShownNotes = QHash<int, QStringList>;
    void setShownNotes(int person, const ShownNotes &notes);

    // Why the last job's engine wrote no PDF, as the engine tells it; empty when it did not say.
    QString lastEngineFailure() const { return engineFailure; }

    // The runtime itself failed (out of memory, say) while it loaded the engine or ran a job:
    // neither the return file nor the output folder is the cause. The engine is not used again.
    static constexpr int RuntimeFailed = -13;
    // The runtime's failure of the last job, as the runtime words it; empty unless it failed.
    QString lastRuntimeFailure() const { return runtimeFailure; }

    bool isReady() const { return ready; }
    JavaVM *getJavaVM() const { return jvm; }
    // The runtime library's file, empty when none is loaded.
    QString loadedLibrary() const;

    // Seams for tests. The settings read by Init and doJob: by default the application's, or a
    // default set when no application object runs; null puts that back.
    static void setSettings(CT1AppConfig *settings);
    // The folder DetectJRE starts from instead of the program's folder; empty puts that back.
    static void setApplicationFolder(const QString &folder);
    // The run folder that takes the runtime's crash report instead of the application's; empty
    // puts that back.
    static void setRunFolder(const QString &folder);

    // The options a machine starts with, in their order: the class path, the configured
    // options, then the fixed ones, which the configured ones cannot turn off.
    static QStringList startOptions(
        const QString &classPath, const QStringList &configured, const QString &runFolder);

private:
    JavaVMEnv();
    static JavaVMEnv instance;
    void ClearVar();
    static CT1AppConfig &settings();
    // code, or RuntimeFailed when failure tells the runtime's own failure, which then stays.
    int failedWith(const QString &failure, int code);
    static QString runFolder();
    // The options every machine starts with, whatever the settings say.
    static QStringList fixedOptions(const QString &runFolder);
    int runJob(const CString &returnFile,
        bool spouse,
        int jobCode,
        int formUid,
        int printFlags,
        const char *outputFolder,
        CString &producedPath);

    // Runs call with the runtime's exit and abort hooks armed; false when the runtime tried to
    // end the process during it (call was then left where it stood).
    bool survivesRuntimeEnd(const std::function<void()> &call);

    QLibrary *jvmLibrary = nullptr;
    JavaVM *jvm = nullptr;
    JNIEnv *env = nullptr;
    JavaVMInitArgs vmArgs {};
    bool ready = false;
    bool runtimeEnded = false;
    bool runtimeFailed = false;
    QString endedReason;
    QString engineFailure;
    QString runtimeFailure;
    QString noBarcodeReasons[2];
    ShownNotes shownNotes[2];
    QString pdfFolder;
    QString xmlFolder;
    QString classPath;
    QStringList extraOptions;
    // The options' texts live as long as the arguments that point to them; each is as long as it
    // needs.
    std::vector<QByteArray> optionTexts;
    std::vector<JavaVMOption> options;
};
