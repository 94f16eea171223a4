// Reads a program's window the way a Windows screen reader does, through the UI Automation
// client interface: starts the program, waits for its window, and prints one line per element
// below the window, "control type<TAB>name<TAB>value<TAB>minimum<TAB>maximum" in UTF-8, the
// last three only where the element offers a range value. Where UI Automation stops answering,
// it prints "STOP: " and the step that failed, and exits with 1.
//
//   uia_tree.exe PROGRAM.exe WINDOW-TITLE

#include "UiaClient.h"

#include <windows.h>

#include <cstdio>
#include <string>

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

[[noreturn]] void stop(const char *step, HRESULT result = S_OK)
{
    std::printf("STOP: %s (0x%08lx)\n", step, static_cast<unsigned long>(result));
    std::fflush(stdout);
    if (program)
        TerminateProcess(program, 1);
    std::exit(1);
}

// Windows registers the automation object; a Windows layer that only ships its library (Wine 8)
// is asked for it through the library's own class factory.
HRESULT createAutomation(IUIAutomation **automation)
{
    HRESULT result = CoCreateInstance(CLSID_CUIAutomation, nullptr, CLSCTX_INPROC_SERVER,
                                      IID_IUIAutomation, reinterpret_cast<void **>(automation));
    if (result != REGDB_E_CLASSNOTREG)
        return result;
    std::printf("# CUIAutomation is not registered; asking uiautomationcore.dll directly\n");
    using GetClassObject = HRESULT(WINAPI *)(REFCLSID, REFIID, void **);
    const HMODULE library = LoadLibraryW(L"uiautomationcore.dll");
    const auto getClassObject = library ? reinterpret_cast<GetClassObject>(reinterpret_cast<void *>(
                                              GetProcAddress(library, "DllGetClassObject")))
                                        : nullptr;
    if (!getClassObject)
        return result;
    IClassFactory *factory = nullptr;
    result = getClassObject(CLSID_CUIAutomation, IID_IClassFactory,
                            reinterpret_cast<void **>(&factory));
    if (FAILED(result))
        return result;
    result = factory->CreateInstance(nullptr, IID_IUIAutomation,
                                     reinterpret_cast<void **>(automation));
    factory->Release();
    return result;
}

// A property as text: empty where the element does not support it.
std::string propertyText(IUIAutomationElement *element, PROPERTYID property)
{
    VARIANT value;
    VariantInit(&value);
    std::string text;
    if (SUCCEEDED(element->GetCurrentPropertyValue(property, &value))) {
        if (value.vt == VT_BSTR && value.bstrVal)
            text = utf8(value.bstrVal, static_cast<int>(SysStringLen(value.bstrVal)));
        else if (value.vt == VT_I4)
            text = std::to_string(value.lVal);
        else if (value.vt == VT_R8)
            text = std::to_string(static_cast<long long>(value.dblVal));
    }
    VariantClear(&value);
    return text;
}

struct FoundWindow {
    DWORD process;
    std::wstring title;
    HWND window = nullptr;
};

BOOL CALLBACK matchWindow(HWND window, LPARAM data)
{
    auto *found = reinterpret_cast<FoundWindow *>(data);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    wchar_t title[256] = {};
    GetWindowTextW(window, title, 256);
    if (process == found->process && IsWindowVisible(window) && found->title == title) {
        found->window = window;
        return FALSE;
    }
    return TRUE;
}

} // namespace

int wmain(int argc, wchar_t *argv[])
{
    if (argc != 3)
        stop("usage: uia_tree.exe PROGRAM.exe WINDOW-TITLE");

    std::wstring command = L"\"" + std::wstring(argv[1]) + L"\"";
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started = {};
    if (!CreateProcessW(argv[1], command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &started))
        stop("starting the program", HRESULT_FROM_WIN32(GetLastError()));
    program = started.hProcess;
    WaitForInputIdle(program, 30000);
    FoundWindow found{started.dwProcessId, argv[2]};
    for (int tries = 0; tries < 300 && !found.window; ++tries) {
        EnumWindows(matchWindow, reinterpret_cast<LPARAM>(&found));
        if (!found.window)
            Sleep(100);
    }
    if (!found.window)
        stop("finding the program's window");

    HRESULT result = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    if (FAILED(result))
        stop("CoInitializeEx", result);
    IUIAutomation *automation = nullptr;
    result = createAutomation(&automation);
    if (FAILED(result) || !automation)
        stop("creating the CUIAutomation object", result);
    IUIAutomationElement *window = nullptr;
    result = automation->ElementFromHandle(found.window, &window);
    if (FAILED(result) || !window)
        stop("IUIAutomation::ElementFromHandle", result);
    std::printf("%ld\t%s\n", std::stol("0" + propertyText(window, UIA_ControlTypePropertyId)),
                propertyText(window, UIA_NamePropertyId).c_str());

    IUIAutomationCondition *every = nullptr;
    result = automation->CreateTrueCondition(&every);
    if (FAILED(result) || !every)
        stop("IUIAutomation::CreateTrueCondition", result);
    IUIAutomationElementArray *elements = nullptr;
    result = window->FindAll(TreeScopeDescendants, every, &elements);
    if (FAILED(result) || !elements)
        stop("IUIAutomationElement::FindAll", result);
    int count = 0;
    elements->get_Length(&count);
    if (count == 0)
        stop("IUIAutomationElement::FindAll found no element below the window");
    for (int i = 0; i < count; ++i) {
        IUIAutomationElement *element = nullptr;
        if (FAILED(elements->GetElement(i, &element)) || !element)
            continue;
        std::printf("%s\t%s\t%s\t%s\t%s\n",
                    propertyText(element, UIA_ControlTypePropertyId).c_str(),
                    propertyText(element, UIA_NamePropertyId).c_str(),
                    propertyText(element, UIA_RangeValueValuePropertyId).c_str(),
                    propertyText(element, UIA_RangeValueMinimumPropertyId).c_str(),
                    propertyText(element, UIA_RangeValueMaximumPropertyId).c_str());
        element->Release();
    }
    std::fflush(stdout);
    elements->Release();
    every->Release();
    window->Release();
    automation->Release();
    CoUninitialize();

    PostMessageW(found.window, WM_CLOSE, 0, 0);
    WaitForSingleObject(program, 30000);
    DWORD exitCode = 1;
    GetExitCodeProcess(program, &exitCode);
    return exitCode == 0 ? 0 : 1;
}
