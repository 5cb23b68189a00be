#include "pascal/winapi_table.h"

#include <string>
#include <unordered_map>

#include "pascal/pascal_names.h"

namespace quorlan::pascal {
namespace {

constexpr ApiUnit kR = ApiUnit::kRuntime;
constexpr ApiUnit kF = ApiUnit::kForms;

constexpr ApiRow kRows[] = {
    // clang-format off
    // Memory: Move and FillChar at the call.
    {"kernel32", "rtlmovememory", "", kR, "PPN", MemoryRoutine::kMove},
    {"ntdll", "rtlmovememory", "", kR, "PPN", MemoryRoutine::kMove},
    {"kernel32", "rtlzeromemory", "", kR, "PN", MemoryRoutine::kZero},
    {"ntdll", "rtlzeromemory", "", kR, "PN", MemoryRoutine::kZero},
    {"kernel32", "rtlfillmemory", "", kR, "PNN", MemoryRoutine::kFill},
    {"ntdll", "rtlfillmemory", "", kR, "PNN", MemoryRoutine::kFill},
    // Memory: msvbvm60's and the C strings.
    {"msvbvm60", "getmem1", "VBApiGetMem1", kR, "PP"},
    {"msvbvm60", "getmem2", "VBApiGetMem2", kR, "PP"},
    {"msvbvm60", "getmem4", "VBApiGetMem4", kR, "PP"},
    {"msvbvm60", "getmem8", "VBApiGetMem8", kR, "PP"},
    {"msvbvm60", "putmem1", "VBApiPutMem1", kR, "PN"},
    {"msvbvm60", "putmem2", "VBApiPutMem2", kR, "PN"},
    {"msvbvm60", "putmem4", "VBApiPutMem4", kR, "PN"},
    {"msvbvm60", "putmem8", "VBApiPutMem8", kR, "PQ"},
    {"kernel32", "lstrlen", "VBApilstrlenA", kR, "P"},
    {"kernel32", "lstrlena", "VBApilstrlenA", kR, "P"},
    {"kernel32", "lstrlenw", "VBApilstrlenW", kR, "P"},
    {"kernel32", "lstrcpy", "VBApilstrcpyA", kR, "PP"},
    {"kernel32", "lstrcpya", "VBApilstrcpyA", kR, "PP"},
    {"kernel32", "lstrcpyw", "VBApilstrcpyW", kR, "PP"},
    {"kernel32", "lstrcat", "VBApilstrcatA", kR, "PP"},
    {"kernel32", "lstrcata", "VBApilstrcatA", kR, "PP"},
    // Time.
    {"kernel32", "gettickcount", "VBApiGetTickCount", kR, ""},
    {"winmm", "timegettime", "VBApiGetTickCount", kR, ""},
    {"kernel32", "sleep", "VBApiSleep", kR, "N"},
    {"kernel32", "queryperformancecounter", "VBApiQueryPerformanceCounter", kR, "P"},
    {"kernel32", "queryperformancefrequency", "VBApiQueryPerformanceFrequency", kR, "P"},
    {"kernel32", "getlocaltime", "VBApiGetLocalTime", kR, "P"},
    {"kernel32", "getsystemtime", "VBApiGetSystemTime", kR, "P"},
    // Rectangles: arithmetic only, so console programs have them too.
    {"user32", "setrect", "VBApiSetRect", kR, "PNNNN"},
    {"user32", "setrectempty", "VBApiSetRectEmpty", kR, "P"},
    {"user32", "copyrect", "VBApiCopyRect", kR, "PP"},
    {"user32", "offsetrect", "VBApiOffsetRect", kR, "PNN"},
    {"user32", "inflaterect", "VBApiInflateRect", kR, "PNN"},
    {"user32", "intersectrect", "VBApiIntersectRect", kR, "PPP"},
    {"user32", "ptinrect", "VBApiPtInRect", kR, "PNN"},
    {"user32", "isrectempty", "VBApiIsRectEmpty", kR, "P"},
    // INI files.
    {"kernel32", "getprivateprofilestringa", "VBApiGetPrivateProfileStringA", kR, "PPPPNP"},
    {"kernel32", "getprivateprofileinta", "VBApiGetPrivateProfileIntA", kR, "PPNP"},
    {"kernel32", "writeprivateprofilestringa", "VBApiWritePrivateProfileStringA", kR, "PPPP"},
    {"kernel32", "getprivateprofilesectiona", "VBApiGetPrivateProfileSectionA", kR, "PPNP"},
    // The user and the machine.
    {"advapi32", "getusernamea", "VBApiGetUserNameA", kR, "PP"},
    {"kernel32", "getcomputernamea", "VBApiGetComputerNameA", kR, "PP"},
    {"kernel32", "getenvironmentvariablea", "VBApiGetEnvironmentVariableA", kR, "PPN"},
    {"kernel32", "getcurrentprocessid", "VBApiGetCurrentProcessId", kR, ""},
    {"kernel32", "gettemppatha", "VBApiGetTempPathA", kR, "NP"},
    {"kernel32", "gettempfilenamea", "VBApiGetTempFileNameA", kR, "PPNP"},
    // Programs and sounds.
    {"shell32", "shellexecutea", "VBApiShellExecuteA", kR, "NPPPPN"},
    {"winmm", "playsound", "VBApiPlaySoundA", kR, "PNN"},
    {"winmm", "playsounda", "VBApiPlaySoundA", kR, "PNN"},
    {"winmm", "sndplaysounda", "VBApisndPlaySoundA", kR, "PN"},
    {"comctl32", "initcommoncontrols", "VBApiInitCommonControls", kR, ""},
    {"comctl32", "initcommoncontrolsex", "VBApiInitCommonControlsEx", kR, "P"},
    // The process, the system and timers.
    {"winmm", "timebeginperiod", "VBApiTimePeriod", kR, "N"},
    {"winmm", "timeendperiod", "VBApiTimePeriod", kR, "N"},
    {"kernel32", "getsystemtimeasfiletime", "VBApiGetSystemTimeAsFileTime", kR, "P"},
    {"kernel32", "getcurrentprocess", "VBApiGetCurrentProcess", kR, ""},
    {"kernel32", "getcurrentthread", "VBApiGetCurrentThread", kR, ""},
    {"kernel32", "setpriorityclass", "VBApiSetPriority", kR, "NN"},
    {"kernel32", "setthreadpriority", "VBApiSetPriority", kR, "NN"},
    {"kernel32", "closehandle", "VBApiCloseHandle", kR, "N"},
    {"kernel32", "waitforsingleobject", "VBApiWaitForSingleObject", kR, "NN"},
    {"kernel32", "createprocessa", "VBApiCreateProcessA", kR, "NNNNNNNNNN"},
    {"kernel32", "getversionexa", "VBApiGetVersionExA", kR, "P"},
    {"imagehlp", "makesuredirectorypathexists", "VBApiMakeSureDirectoryPathExists", kR, "P"},
    // Winsock's start and its byte orders.
    {"wsock32", "wsastartup", "VBApiWSAStartup", kR, "NP"},
    {"ws2_32", "wsastartup", "VBApiWSAStartup", kR, "NP"},
    {"wsock32", "wsacleanup", "VBApiWSACleanup", kR, ""},
    {"ws2_32", "wsacleanup", "VBApiWSACleanup", kR, ""},
    {"wsock32", "htons", "VBApiSwap16", kR, "N"},
    {"ws2_32", "htons", "VBApiSwap16", kR, "N"},
    {"wsock32", "ntohs", "VBApiSwap16", kR, "N"},
    {"ws2_32", "ntohs", "VBApiSwap16", kR, "N"},
    {"wsock32", "htonl", "VBApiSwap32", kR, "N"},
    {"ws2_32", "htonl", "VBApiSwap32", kR, "N"},
    {"wsock32", "ntohl", "VBApiSwap32", kR, "N"},
    {"ws2_32", "ntohl", "VBApiSwap32", kR, "N"},
    {"wsock32", "inet_addr", "VBApiInetAddr", kR, "P"},
    {"ws2_32", "inet_addr", "VBApiInetAddr", kR, "P"},
    // Modules, window classes, subclassing: their documented failures.
    {"kernel32", "loadlibrarya", "VBApiLoadLibrary", kR, "P"},
    {"kernel32", "loadlibraryw", "VBApiLoadLibrary", kR, "P"},
    {"kernel32", "freelibrary", "VBApiFreeLibrary", kR, "N"},
    {"kernel32", "getprocaddress", "VBApiGetProcAddress", kR, "NN"},
    {"user32", "registerclassa", "VBApiRegisterClass", kR, "P"},
    {"user32", "registerclassw", "VBApiRegisterClass", kR, "P"},
    {"user32", "registerclassexa", "VBApiRegisterClass", kR, "P"},
    {"user32", "registerclassexw", "VBApiRegisterClass", kR, "P"},
    {"user32", "createwindowexa", "VBApiCreateWindowExA", kR, "NPPNNNNNNNNP"},
    {"user32", "createwindowexw", "VBApiCreateWindowExW", kR, "NPPNNNNNNNNP"},
    {"user32", "destroywindow", "VBApiDestroyWindow", kR, "N"},
    {"comctl32", "setwindowsubclass", "VBApiSetWindowSubclass", kR, "NNNN"},
    {"comctl32", "#410", "VBApiSetWindowSubclass", kR, "NNNN"},
    {"comctl32", "removewindowsubclass", "VBApiRemoveWindowSubclass", kR, "NNN"},
    {"comctl32", "#412", "VBApiRemoveWindowSubclass", kR, "NNN"},
    {"comctl32", "defsubclassproc", "VBApiDefSubclassProc", kR, "NNNN"},
    {"comctl32", "#413", "VBApiDefSubclassProc", kR, "NNNN"},
    {"comctl32", "dllgetversion", "VBApiDllGetVersion", kR, "P"},
    {"shell32", "dllgetversion", "VBApiDllGetVersion", kR, "P"},
    {"gdi32", "createbitmapindirect", "VBApiCreateBitmapIndirect", kR, "P"},
    {"user32", "setpropw", "VBApiSetPropW", kR, "NPN"},
    {"user32", "getpropw", "VBApiGetPropW", kR, "NP"},
    {"user32", "removepropw", "VBApiRemovePropW", kR, "NP"},
    // Drawing (gdi32), on the library's device contexts.
    {"gdi32", "selectobject", "VBApiSelectObject", kF, "NN"},
    {"gdi32", "deleteobject", "VBApiDeleteObject", kF, "N"},
    {"gdi32", "createsolidbrush", "VBApiCreateSolidBrush", kF, "N"},
    {"gdi32", "createpen", "VBApiCreatePen", kF, "NNN"},
    {"gdi32", "createcompatibledc", "VBApiCreateCompatibleDC", kF, "N"},
    {"gdi32", "createcompatiblebitmap", "VBApiCreateCompatibleBitmap", kF, "NNN"},
    {"gdi32", "deletedc", "VBApiDeleteDC", kF, "N"},
    {"gdi32", "bitblt", "VBApiBitBlt", kF, "NNNNNNNNN"},
    {"gdi32", "stretchblt", "VBApiStretchBlt", kF, "NNNNNNNNNNN"},
    {"user32", "fillrect", "VBApiFillRect", kF, "NPN"},
    {"gdi32", "settextcolor", "VBApiSetTextColor", kF, "NN"},
    {"gdi32", "setbkcolor", "VBApiSetBkColor", kF, "NN"},
    {"gdi32", "setbkmode", "VBApiSetBkMode", kF, "NN"},
    {"gdi32", "textouta", "VBApiTextOutA", kF, "NNNPN"},
    {"user32", "drawtexta", "VBApiDrawTextA", kF, "NPNPN"},
    {"gdi32", "movetoex", "VBApiMoveToEx", kF, "NNNP"},
    {"gdi32", "lineto", "VBApiLineTo", kF, "NNN"},
    {"gdi32", "rectangle", "VBApiRectangle", kF, "NNNNN"},
    {"gdi32", "ellipse", "VBApiEllipse", kF, "NNNNN"},
    {"gdi32", "roundrect", "VBApiRoundRect", kF, "NNNNNNN"},
    {"gdi32", "polygon", "VBApiPolygon", kF, "NPN"},
    {"gdi32", "getpixel", "VBApiGetPixel", kF, "NNN"},
    {"gdi32", "setpixel", "VBApiSetPixel", kF, "NNNN"},
    {"gdi32", "setpixelv", "VBApiSetPixelV", kF, "NNNN"},
    {"user32", "loadimagea", "VBApiLoadImageA", kF, "NPNNNN"},
    // Windows: an hWnd is the library's handle of the form or control.
    {"user32", "getdc", "VBApiGetDC", kF, "N"},
    {"user32", "releasedc", "VBApiReleaseDC", kF, "NN"},
    {"user32", "getwindowrect", "VBApiGetWindowRect", kF, "NP"},
    {"user32", "getclientrect", "VBApiGetClientRect", kF, "NP"},
    {"user32", "setwindowpos", "VBApiSetWindowPos", kF, "NNNNNNN"},
    {"user32", "getsystemmetrics", "VBApiGetSystemMetrics", kF, "N"},
    {"gdi32", "getdevicecaps", "VBApiGetDeviceCaps", kF, "NN"},
    {"gdi32", "gettextmetricsw", "VBApiGetTextMetricsW", kF, "NP"},
    {"user32", "systemparametersinfoa", "VBApiSystemParametersInfo", kF, "NNPN"},
    {"user32", "systemparametersinfow", "VBApiSystemParametersInfo", kF, "NNPN"},
    {"user32", "loadcursora", "VBApiLoadCursor", kF, "NN"},
    {"user32", "loadcursorw", "VBApiLoadCursor", kF, "NN"},
    {"user32", "getcursorpos", "VBApiGetCursorPos", kF, "P"},
    {"user32", "screentoclient", "VBApiScreenToClient", kF, "NP"},
    {"user32", "clienttoscreen", "VBApiClientToScreen", kF, "NP"},
    {"user32", "getasynckeystate", "VBApiGetAsyncKeyState", kF, "N"},
    {"user32", "getkeystate", "VBApiGetKeyState", kF, "N"},
    {"user32", "showcursor", "VBApiShowCursor", kF, "N"},
    {"user32", "sendmessagea", "VBApiSendMessageA", kF, "NNNP"},
    {"user32", "getactivewindow", "VBApiGetActiveWindow", kF, ""},
    {"user32", "setparent", "VBApiSetParent", kF, "NN"},
    {"user32", "findwindowa", "VBApiFindWindowA", kF, "PP"},
    {"user32", "findwindowexa", "VBApiFindWindowExA", kF, "NNPP"},
    {"user32", "postmessagea", "VBApiPostMessageA", kF, "NNNN"},
    {"user32", "getwindowlonga", "VBApiGetWindowLongA", kF, "NN"},
    {"user32", "setwindowlonga", "VBApiSetWindowLongA", kF, "NNN"},
    {"user32", "callwindowproca", "VBApiCallWindowProcA", kF, "NNNNN"},
    {"user32", "windowfromdc", "VBApiWindowFromDC", kF, "N"},
    {"user32", "lockwindowupdate", "VBApiLockWindowUpdate", kF, "N"},
    {"user32", "messagebeep", "VBApiMessageBeep", kF, "N"},
    {"user32", "setcursorpos", "VBApiSetCursorPos", kF, "NN"},
    {"shell32", "shell_notifyicona", "VBApiShell_NotifyIconA", kF, "NP"},
    // clang-format on
};

// "USER32.DLL", "user32" or "C:\WINDOWS\system32\user32.dll": "user32".
std::string LibraryKey(std::string_view lib) {
  size_t slash = lib.find_last_of("/\\");
  if (slash != std::string_view::npos) lib.remove_prefix(slash + 1);
  std::string key = Lower(lib);
  if (key.ends_with(".dll")) key.resize(key.size() - 4);
  return key;
}

}  // namespace

const ApiRow* FindApiRow(std::string_view lib, std::string_view entry) {
  // Built once, never changed.
  static const auto* const kIndex = [] {
    auto* index = new std::unordered_map<std::string, const ApiRow*>;
    for (const ApiRow& row : kRows)
      index->emplace(std::string(row.library) + "|" + std::string(row.entry),
                     &row);
    return index;
  }();
  auto it = kIndex->find(LibraryKey(lib) + "|" + Lower(entry));
  return it == kIndex->end() ? nullptr : it->second;
}

}  // namespace quorlan::pascal
