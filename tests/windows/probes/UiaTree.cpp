// Reads a program's window the way a Windows screen reader does, through UI Automation: starts
// the program, waits for its window, and prints the window's "control type<TAB>name", then one
// line per element below the window, "control type<TAB>name<TAB>value<TAB>minimum<TAB>maximum"
// in UTF-8, the last three only where the element offers a range value.
//
// It reads through the IUIAutomation client interface, and where that does not answer, through
// the node functions of uiautomationcore.dll that the client interface is built on: Wine 8
// registers no CUIAutomation object, and Wine 10's finds the elements but gives none of their
// properties (E_NOTIMPL). A way has answered once it has the elements below the window and the
// window's own properties; a line "# via IUIAutomation" or "# via node API" then comes before
// the window's lines. A way that stops before it answers prints "STOP: " and the step with its
// HRESULT, and the next way is tried; where none answers, or one stops after it has answered,
// the probe exits with 1. A call into the program that does not return in time stops the probe
// the same way, with HRESULT_FROM_WIN32(ERROR_TIMEOUT). Where the program has ended by the time
// a way stops, a line "ENDED: " with its exit code follows the stop: no stop of UI Automation,
// but of the program.
//
// The window is the first the program shows, or the one with the title given: a title passed
// as an argument reaches the probe only where Wine's locale can spell it.
//
//   uia_tree.exe PROGRAM.exe [WINDOW-TITLE]

#include "StartedWindow.h"
#include "UiaClient.h"

#include <windows.h>

#include <atomic>
#include <cstdio>
#include <initializer_list>
#include <mutex>
#include <string>
#include <thread>

namespace
{

std::string utf8(const wchar_t *text, int length = -1)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string bytes(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, bytes.data(), size, nullptr, nullptr);
    if (length < 0 && !bytes.empty())
        bytes.pop_back(); // the terminating zero
    return bytes;
}

HANDLE program = nullptr;

void report(const std::string &step, HRESULT result)
{
    std::printf("STOP: %s (0x%08lx)\n", step.c_str(), static_cast<unsigned long>(result));
    DWORD exitCode = 0;
    if (program && WaitForSingleObject(program, 0) == WAIT_OBJECT_0 &&
        GetExitCodeProcess(program, &exitCode))
        std::printf("ENDED: the program ended with code %lu\n",
                    static_cast<unsigned long>(exitCode));
    std::fflush(stdout);
}

[[noreturn]] void stop(const std::string &step, HRESULT result = S_OK)
{
    report(step, result);
    if (program)
        TerminateProcess(program, 1);
    std::exit(1);
}

// Times every call into the program: one that has not returned after the limit stops the probe
// from the watching thread, as the calling one may never come back. Wine 8's uiautomationcore
// deadlocks inside the read program when UiaNavigate hands over an element whose provider asks
// for COM threading, as Qt's do: the program's main thread waits in SendMessage for Wine's
// provider thread, which waits for the main thread to take its COM call for the runtime id.
class Watchdog
{
public:
    static constexpr ULONGLONG limitSeconds = 20;

    void start()
    {
        std::thread([this] {
            for (;;) {
                Sleep(250);
                const ULONGLONG startedAt = since;
                if (startedAt != 0 && GetTickCount64() - startedAt > limitSeconds * 1000) {
                    const std::lock_guard lock(mutex);
                    report(currentStep + " did not return in " + std::to_string(limitSeconds) +
                               " s",
                           HRESULT_FROM_WIN32(ERROR_TIMEOUT));
                    if (program)
                        TerminateProcess(program, 1);
                    TerminateProcess(GetCurrentProcess(), 1);
                }
            }
        }).detach();
    }

    template <typename Call> HRESULT operator()(const std::string &step, Call call)
    {
        {
            const std::lock_guard lock(mutex);
            currentStep = step;
        }
        since = GetTickCount64();
        const HRESULT result = call();
        since = 0;
        return result;
    }

private:
    std::mutex mutex;
    std::string currentStep;
    std::atomic<ULONGLONG> since = 0;
};

Watchdog watched;

// A property's value as text: empty where the element does not support it (UI Automation then
// gives the reserved "not supported" object, VT_UNKNOWN).
std::string text(VARIANT &value)
{
    std::string text;
    if (value.vt == VT_BSTR && value.bstrVal)
        text = utf8(value.bstrVal, static_cast<int>(SysStringLen(value.bstrVal)));
    else if (value.vt == VT_I4)
        text = std::to_string(value.lVal);
    else if (value.vt == VT_R8)
        text = std::to_string(static_cast<long long>(value.dblVal));
    VariantClear(&value);
    return text;
}

template <typename Property> std::string windowLine(Property property)
{
    return property(UIA_ControlTypePropertyId) + "\t" + property(UIA_NamePropertyId);
}

template <typename Property> void printElement(Property property)
{
    std::printf("%s\t%s\t%s\t%s\t%s\n", property(UIA_ControlTypePropertyId).c_str(),
                property(UIA_NamePropertyId).c_str(),
                property(UIA_RangeValueValuePropertyId).c_str(),
                property(UIA_RangeValueMinimumPropertyId).c_str(),
                property(UIA_RangeValueMaximumPropertyId).c_str());
}

void printAnswered(const char *way, const std::string &window)
{
    std::printf("# via %s\n%s\n", way, window.c_str());
}

// Releases the objects that are there.
void release(std::initializer_list<IUnknown *> objects)
{
    for (IUnknown *object : objects)
        if (object)
            object->Release();
}

// Through IUIAutomation; false, having said where, when it stops before it answers.
bool readThroughClient(HWND found)
{
    IUIAutomation *automation = nullptr;
    HRESULT result = CoCreateInstance(CLSID_CUIAutomation, nullptr, CLSCTX_INPROC_SERVER,
                                      IID_IUIAutomation, reinterpret_cast<void **>(&automation));
    if (FAILED(result) || !automation) {
        report("IUIAutomation: creating the CUIAutomation object", result);
        return false;
    }
    const auto propertyOf = [](IUIAutomationElement *element) {
        return [element](PROPERTYID property) {
            VARIANT value;
            VariantInit(&value);
            watched("IUIAutomationElement::GetCurrentPropertyValue(" + std::to_string(property) +
                        ")",
                    [&] { return element->GetCurrentPropertyValue(property, &value); });
            return text(value);
        };
    };
    IUIAutomationElement *window = nullptr;
    IUIAutomationCondition *every = nullptr;
    IUIAutomationElementArray *elements = nullptr;
    VARIANT type;
    VariantInit(&type);
    std::string step = "IUIAutomation::ElementFromHandle";
    result = watched(step, [&] { return automation->ElementFromHandle(found, &window); });
    if (SUCCEEDED(result) && window) {
        step = "IUIAutomation::CreateTrueCondition";
        result = automation->CreateTrueCondition(&every);
    }
    if (SUCCEEDED(result) && every) {
        step = "IUIAutomationElement::FindAll(TreeScope_Descendants)";
        result =
            watched(step, [&] { return window->FindAll(TreeScope_Descendants, every, &elements); });
    }
    // Wine 10's elements answer every property with E_NOTIMPL: as good as no answer.
    if (SUCCEEDED(result) && elements) {
        step = "IUIAutomationElement::GetCurrentPropertyValue(UIA_ControlTypePropertyId)";
        result = watched(step, [&] {
            return window->GetCurrentPropertyValue(UIA_ControlTypePropertyId, &type);
        });
        if (SUCCEEDED(result) && type.vt != VT_I4)
            result = E_UNEXPECTED;
        VariantClear(&type);
    }
    if (FAILED(result) || !elements) {
        report("IUIAutomation: " + step, result);
        release({elements, every, window, automation});
        return false;
    }

    printAnswered("IUIAutomation", windowLine(propertyOf(window)));
    int count = 0;
    elements->get_Length(&count);
    if (count == 0)
        stop("IUIAutomation: IUIAutomationElement::FindAll found no element below the window");
    for (int i = 0; i < count; ++i) {
        IUIAutomationElement *element = nullptr;
        if (FAILED(elements->GetElement(i, &element)) || !element)
            continue;
        printElement(propertyOf(element));
        element->Release();
    }
    release({elements, every, window, automation});
    return true;
}

UiaNodeApi uia;

auto propertyOf(HUIANODE node)
{
    return [node](PROPERTYID property) {
        VARIANT value;
        VariantInit(&value);
        watched("node API: UiaGetPropertyValue(" + std::to_string(property) + ")",
                [&] { return uia.GetPropertyValue(node, property, &value); });
        return text(value);
    };
}

// The element in that direction from the node, in the raw view (every element), or null where
// there is none; the result, when the call fails.
HRESULT navigate(HUIANODE node, NavigateDirection direction, const std::string &step,
                 HUIANODE *next)
{
    UiaCondition every = {ConditionType_True};
    UiaCacheRequest onlyTheElement = {&every, TreeScope_Element,         nullptr, 0, nullptr,
                                      0,      AutomationElementMode_Full};
    SAFEARRAY *found = nullptr;
    BSTR structure = nullptr;
    *next = nullptr;
    HRESULT result = watched(step, [&] {
        return uia.Navigate(node, direction, &every, &onlyTheElement, &found, &structure);
    });
    SysFreeString(structure);
    if (FAILED(result) || !found)
        return result;
    // One row per element found, the element's node first in it.
    LONG first[2] = {0, 0};
    VARIANT element;
    VariantInit(&element);
    result = SafeArrayGetElement(found, first, &element);
    if (SUCCEEDED(result))
        result = uia.HUiaNodeFromVariant(&element, next);
    VariantClear(&element);
    SafeArrayDestroy(found);
    return result;
}

std::string navigateStep(NavigateDirection direction, HUIANODE from)
{
    return std::string("node API: UiaNavigate(") +
           (direction == NavigateDirection_FirstChild ? "NavigateDirection_FirstChild"
                                                      : "NavigateDirection_NextSibling") +
           ") from \"" + propertyOf(from)(UIA_NamePropertyId) + "\"";
}

HUIANODE navigateOrStop(HUIANODE node, NavigateDirection direction)
{
    const std::string step = navigateStep(direction, node);
    HUIANODE next = nullptr;
    const HRESULT result = navigate(node, direction, step, &next);
    if (FAILED(result))
        stop(step, result);
    return next;
}

void printFrom(HUIANODE first)
{
    for (HUIANODE child = first; child;) {
        printElement(propertyOf(child));
        printFrom(navigateOrStop(child, NavigateDirection_FirstChild));
        const HUIANODE next = navigateOrStop(child, NavigateDirection_NextSibling);
        uia.NodeRelease(child);
        child = next;
    }
}

// Through the node functions; false, having said where, when it stops before it answers.
bool readThroughNodes(HWND found)
{
    if (const char *missing = uia.load()) {
        report(std::string("node API: looking up ") + missing, HRESULT_FROM_WIN32(GetLastError()));
        return false;
    }
    HUIANODE window = nullptr;
    HRESULT result =
        watched("node API: UiaNodeFromHandle", [&] { return uia.NodeFromHandle(found, &window); });
    if (FAILED(result) || !window) {
        report("node API: UiaNodeFromHandle", result);
        return false;
    }
    const std::string step = navigateStep(NavigateDirection_FirstChild, window);
    HUIANODE first = nullptr;
    result = navigate(window, NavigateDirection_FirstChild, step, &first);
    if (FAILED(result)) {
        report(step, result);
        return false;
    }

    printAnswered("node API", windowLine(propertyOf(window)));
    if (!first)
        stop("node API: UiaNavigate found no element below the window");
    printFrom(first);
    uia.NodeRelease(window);
    return true;
}

} // namespace

int wmain(int argc, wchar_t *argv[])
{
    if (argc != 2 && argc != 3)
        stop("usage: uia_tree.exe PROGRAM.exe [WINDOW-TITLE]");

    const StartedWindow started = startAndFindWindow(argv[1], argc == 3 ? argv[2] : nullptr, 30000);
    program = started.process;
    if (!program)
        stop("starting the program", HRESULT_FROM_WIN32(GetLastError()));
    if (!started.window)
        stop("finding the program's window");

    const HRESULT result = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    if (FAILED(result))
        stop("CoInitializeEx", result);
    watched.start();
    const bool answered = readThroughClient(started.window) || readThroughNodes(started.window);
    std::fflush(stdout);
    if (!answered) {
        TerminateProcess(program, 1);
        return 1;
    }
    CoUninitialize();

    // Read whole, the window is closed as a user closes it, and must end the program cleanly.
    PostMessageW(started.window, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(program, 30000) != WAIT_OBJECT_0)
        stop("the program did not end in 30 s after WM_CLOSE", HRESULT_FROM_WIN32(ERROR_TIMEOUT));
    DWORD exitCode = 1;
    GetExitCodeProcess(program, &exitCode);
    if (exitCode != 0)
        std::printf("ENDED: the program ended with code %lu\n",
                    static_cast<unsigned long>(exitCode));
    return exitCode == 0 ? 0 : 1;
}
