#pragma once

// The UI Automation client side the tree reader calls: the IUIAutomation interface, and the node
// functions of uiautomationcore.dll that a client reads the tree with where no CUIAutomation
// object can be created (Wine 8 registers none). MinGW-w64 12 declares both; MinGW-w64 10
// (Debian 12) ships only the provider side, and a uiautomationcoreapi.h that C++ cannot read (a
// parameter named "new"), so there the few interfaces are declared here, every method in its
// place in the interface's table (the ones the reader never calls keep their slot only), and the
// node functions as the later uiautomationcoreapi.h declares them.

#include <objbase.h>
#include <oleauto.h>
#include <uiautomationclient.h>

#include <type_traits>

#ifdef __IUIAutomation_INTERFACE_DEFINED__
#include <uiautomationcoreapi.h>
#else

inline constexpr CLSID CLSID_CUIAutomation = {
    0xff48dba4, 0x60ef, 0x4201, {0xaa, 0x87, 0x54, 0x10, 0x3e, 0xef, 0x59, 0x4e}};
inline constexpr IID IID_IUIAutomation = {
    0x30cbe57d, 0xd9d0, 0x452a, {0xab, 0x13, 0x7a, 0xc5, 0xac, 0x48, 0x25, 0xee}};

enum TreeScope {
    TreeScope_Element = 0x01,
    TreeScope_Children = 0x02,
    TreeScope_Descendants = 0x04,
};

enum AutomationElementMode {
    AutomationElementMode_None = 0x00,
    AutomationElementMode_Full = 0x01,
};

struct IUIAutomationCondition : IUnknown {
};

struct IUIAutomationElementArray;

struct IUIAutomationElement : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE SetFocus() = 0;
    virtual HRESULT STDMETHODCALLTYPE GetRuntimeId(SAFEARRAY **) = 0;
    virtual HRESULT STDMETHODCALLTYPE FindFirst(TreeScope, IUIAutomationCondition *,
                                                IUIAutomationElement **) = 0;
    virtual HRESULT STDMETHODCALLTYPE FindAll(TreeScope scope, IUIAutomationCondition *condition,
                                              IUIAutomationElementArray **found) = 0;
    virtual HRESULT STDMETHODCALLTYPE FindFirstBuildCache(void *, void *, void *, void *) = 0;
    virtual HRESULT STDMETHODCALLTYPE FindAllBuildCache(void *, void *, void *, void *) = 0;
    virtual HRESULT STDMETHODCALLTYPE BuildUpdatedCache(void *, void *) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCurrentPropertyValue(PROPERTYID property,
                                                              VARIANT *value) = 0;
};

struct IUIAutomationElementArray : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE get_Length(int *length) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetElement(int index, IUIAutomationElement **element) = 0;
};

struct IUIAutomation : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE CompareElements(void *, void *, BOOL *) = 0;
    virtual HRESULT STDMETHODCALLTYPE CompareRuntimeIds(void *, void *, BOOL *) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetRootElement(IUIAutomationElement **) = 0;
    virtual HRESULT STDMETHODCALLTYPE ElementFromHandle(HWND window,
                                                        IUIAutomationElement **element) = 0;
    virtual HRESULT STDMETHODCALLTYPE ElementFromPoint(POINT, void *) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetFocusedElement(void *) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetRootElementBuildCache(void *, void *) = 0;
    virtual HRESULT STDMETHODCALLTYPE ElementFromHandleBuildCache(HWND, void *, void *) = 0;
    virtual HRESULT STDMETHODCALLTYPE ElementFromPointBuildCache(POINT, void *, void *) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetFocusedElementBuildCache(void *, void *) = 0;
    virtual HRESULT STDMETHODCALLTYPE CreateTreeWalker(void *, void *) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ControlViewWalker(void *) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ContentViewWalker(void *) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_RawViewWalker(void *) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_RawViewCondition(void *) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ControlViewCondition(void *) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ContentViewCondition(void *) = 0;
    virtual HRESULT STDMETHODCALLTYPE CreateCacheRequest(void *) = 0;
    virtual HRESULT STDMETHODCALLTYPE CreateTrueCondition(IUIAutomationCondition **condition) = 0;
};

DECLARE_HANDLE(HUIANODE);

enum ConditionType {
    ConditionType_True = 0x00,
};

struct UiaCondition {
    enum ConditionType ConditionType;
};

struct UiaCacheRequest {
    struct UiaCondition *pViewCondition;
    enum TreeScope Scope;
    PROPERTYID *pProperties;
    int cProperties;
    PATTERNID *pPatterns;
    int cPatterns;
    enum AutomationElementMode automationElementMode;
};

extern "C" {
HRESULT WINAPI UiaNodeFromHandle(HWND hwnd, HUIANODE *huianode);
WINBOOL WINAPI UiaNodeRelease(HUIANODE huianode);
HRESULT WINAPI UiaGetPropertyValue(HUIANODE huianode, PROPERTYID prop_id, VARIANT *out_val);
HRESULT WINAPI UiaHUiaNodeFromVariant(VARIANT *in_val, HUIANODE *huianode);
HRESULT WINAPI UiaNavigate(HUIANODE huianode, enum NavigateDirection dir,
                           struct UiaCondition *nav_condition, struct UiaCacheRequest *cache_req,
                           SAFEARRAY **out_req, BSTR *tree_struct);
}

#endif // __IUIAutomation_INTERFACE_DEFINED__

// The node functions, looked up in uiautomationcore.dll when the program runs: MinGW-w64 10 has
// no import library for it.
struct UiaNodeApi {
    decltype(&UiaNodeFromHandle) NodeFromHandle = nullptr;
    decltype(&UiaNodeRelease) NodeRelease = nullptr;
    decltype(&UiaGetPropertyValue) GetPropertyValue = nullptr;
    decltype(&UiaHUiaNodeFromVariant) HUiaNodeFromVariant = nullptr;
    decltype(&UiaNavigate) Navigate = nullptr;

    // The name of the first function the library does not export, or null when all are there.
    const char *load()
    {
        const HMODULE library =
            LoadLibraryExW(L"uiautomationcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        if (!library)
            return "uiautomationcore.dll";
        const char *missing = nullptr;
        const auto find = [library, &missing](auto &function, const char *name) {
            using Function = std::remove_reference_t<decltype(function)>;
            function =
                reinterpret_cast<Function>(reinterpret_cast<void *>(GetProcAddress(library, name)));
            if (!function && !missing)
                missing = name;
        };
        find(NodeFromHandle, "UiaNodeFromHandle");
        find(NodeRelease, "UiaNodeRelease");
        find(GetPropertyValue, "UiaGetPropertyValue");
        find(HUiaNodeFromVariant, "UiaHUiaNodeFromVariant");
        find(Navigate, "UiaNavigate");
        return missing;
    }
};
