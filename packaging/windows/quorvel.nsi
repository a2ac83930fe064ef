; The Windows installer of Quorvel: a per-user installation that needs no administrator rights.
;
;   makensis -V2 -DVERSION=0.1.0 -DSTAGE=<folder> -DOUTFILE=<Quorvel-0.1.0-setup.exe> quorvel.nsi
;
; VERSION is MAJOR.MINOR.PATCH. STAGE holds Quorvel.exe, quorvel-merge.exe, LICENSE.txt,
; THIRD-PARTY-NOTICES.txt and quorvel.ico (the installer's and the uninstaller's icon).
;
; What an installation holds, and what the uninstaller removes again:
;   <INSTDIR> (default %LOCALAPPDATA%\Programs\Quorvel): the four staged files and Uninstall.exe
;   Start menu: Quorvel.lnk (no desktop shortcut)
;   HKCU\Software\Quorvel\Install: the folder, offered again by the next installation
;   HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorvel: the entry in the
;     installed apps' list
;   HKCU\Software\Classes: Quorvel in the "Open with" list of .jwlibrary files (the ProgID
;     Quorvel.jwlibrary, the value of that name in .jwlibrary\OpenWithProgids, and
;     Applications\Quorvel.exe). The default program of .jwlibrary files stays whatever it was,
;     normally JW Library: the default value of .jwlibrary is never written.
; The app's own preferences (HKCU\Software\Quorvel\Quorvel) are left alone, unless the user asks
; the uninstaller to remove them; a silent uninstallation keeps them.

!ifndef VERSION | STAGE | OUTFILE
  !error "Give -DVERSION=MAJOR.MINOR.PATCH -DSTAGE=<folder> -DOUTFILE=<setup.exe>"
!endif

Unicode true
; The programs are 64-bit, and so is the installer, which then sees the registry and the file
; system as they do.
Target amd64-unicode
ManifestDPIAware true
SetCompressor /SOLID lzma

!include MUI2.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorvel"
!define INSTALL_KEY "Software\Quorvel\Install"
!define SETTINGS_KEY "Software\Quorvel\Quorvel"
!define PROGID "Quorvel.jwlibrary"
; SHChangeNotify's event for a changed file association.
!define SHCNE_ASSOCCHANGED 0x08000000

Name "Quorvel"
OutFile "${OUTFILE}"
BrandingText "Quorvel ${VERSION}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\Quorvel"
InstallDirRegKey HKCU "${INSTALL_KEY}" ""
; A file that cannot be replaced (the app is running) offers Retry and Cancel, not Ignore: a
; skipped program would leave an installation of mixed versions.
AllowSkipFiles off

!define MUI_ICON "${STAGE}\quorvel.ico"
!define MUI_UNICON "${STAGE}\quorvel.ico"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\Quorvel.exe"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The first language is the one the installer falls back to. Translations add an
; MUI_LANGUAGE line and their LangStrings below.
!insertmacro MUI_LANGUAGE "English"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_ENGLISH} ProductName "Quorvel"
VIAddVersionKey /LANG=${LANG_ENGLISH} CompanyName "Quorvel"
VIAddVersionKey /LANG=${LANG_ENGLISH} FileDescription "Quorvel Setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} FileVersion "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} ProductVersion "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} LegalCopyright "Copyright (C) 2026 The Quorvel authors"

LangString QuorvelBackupType ${LANG_ENGLISH} "JW Library backup"
LangString QuorvelFileInUse ${LANG_ENGLISH} \
  "$R1 is in use and cannot be removed.$\r$\n$\r$\nClose Quorvel, then click Retry, or click Cancel to stop uninstalling."
LangString QuorvelRemoveSettings ${LANG_ENGLISH} "Also remove Quorvel's settings?"

; The files of an installation besides the uninstaller, named once: the installer puts and
; measures exactly these, and the uninstaller removes exactly these.
!macro QuorvelForEachFile OPERATION
  !insertmacro ${OPERATION} "Quorvel.exe"
  !insertmacro ${OPERATION} "quorvel-merge.exe"
  !insertmacro ${OPERATION} "LICENSE.txt"
  !insertmacro ${OPERATION} "THIRD-PARTY-NOTICES.txt"
!macroend

!macro QuorvelInstallFile NAME
  File "${STAGE}\${NAME}"
!macroend

; Adds the size in bytes of the installed file NAME to $2.
!macro QuorvelAddFileSize NAME
  FileOpen $0 "$INSTDIR\${NAME}" r
  FileSeek $0 0 END $1
  FileClose $0
  IntOp $2 $2 + $1
!macroend

!macro QuorvelRemoveFile NAME
  StrCpy $R1 "$INSTDIR\${NAME}"
  Call un.RemoveFile
!macroend

Function .onInit
  SetShellVarContext current
FunctionEnd

Function un.onInit
  SetShellVarContext current
FunctionEnd

Section "Quorvel"
  SetOutPath "$INSTDIR"
  !insertmacro QuorvelForEachFile QuorvelInstallFile
  WriteUninstaller "$INSTDIR\Uninstall.exe"

  CreateShortcut "$SMPROGRAMS\Quorvel.lnk" "$INSTDIR\Quorvel.exe"
  WriteRegStr HKCU "${INSTALL_KEY}" "" "$INSTDIR"

  StrCpy $2 0
  !insertmacro QuorvelForEachFile QuorvelAddFileSize
  !insertmacro QuorvelAddFileSize "Uninstall.exe"
  IntOp $2 $2 + 1023
  IntOp $2 $2 / 1024
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Quorvel"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Quorvel"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Quorvel.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $2

  ; Listed among the programs that open .jwlibrary files, without becoming their default.
  WriteRegStr HKCU "Software\Classes\.jwlibrary\OpenWithProgids" "${PROGID}" ""
  WriteRegStr HKCU "Software\Classes\${PROGID}" "" "$(QuorvelBackupType)"
  WriteRegStr HKCU "Software\Classes\${PROGID}\DefaultIcon" "" "$INSTDIR\Quorvel.exe,0"
  WriteRegStr HKCU "Software\Classes\${PROGID}\shell\open\command" "" \
    '"$INSTDIR\Quorvel.exe" "%1"'
  WriteRegStr HKCU "Software\Classes\Applications\Quorvel.exe\SupportedTypes" ".jwlibrary" ""
  System::Call 'shell32::SHChangeNotify(i ${SHCNE_ASSOCCHANGED}, i 0, p 0, p 0)'
SectionEnd

; Removes the file $R1. A program that is running keeps its file; the user may close it and
; retry, or stop the uninstallation, which a silent one does.
Function un.RemoveFile
  retry:
    Delete "$R1"
    IfFileExists "$R1" 0 removed
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(QuorvelFileInUse)" /SD IDCANCEL IDRETRY retry
    Abort
  removed:
FunctionEnd

Section "Uninstall"
  ; The files first: a running Quorvel that stops the uninstallation then leaves the rest whole,
  ; including the entry that uninstalls it later.
  !insertmacro QuorvelForEachFile QuorvelRemoveFile
  Delete "$INSTDIR\Uninstall.exe"
  ; Not recursive: whatever else the user put in the folder stays, and so does the folder.
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Quorvel.lnk"

  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  DeleteRegKey HKCU "Software\Classes\${PROGID}"
  DeleteRegKey HKCU "Software\Classes\Applications\Quorvel.exe"
  ; Other programs' entries (JW Library's) share the OpenWithProgids key, and .jwlibrary itself
  ; holds the default program: only Quorvel's value goes, the key only when nothing is left.
  DeleteRegValue HKCU "Software\Classes\.jwlibrary\OpenWithProgids" "${PROGID}"
  DeleteRegKey /ifnosubkeys /ifnovalues HKCU "Software\Classes\.jwlibrary\OpenWithProgids"
  System::Call 'shell32::SHChangeNotify(i ${SHCNE_ASSOCCHANGED}, i 0, p 0, p 0)'
  DeleteRegKey HKCU "${INSTALL_KEY}"

  MessageBox MB_YESNO|MB_ICONQUESTION|MB_DEFBUTTON2 "$(QuorvelRemoveSettings)" /SD IDNO \
    IDNO keep_settings
    DeleteRegKey HKCU "${SETTINGS_KEY}"
  keep_settings:
  ; The program opens its key at each start: one that holds no preference goes too.
  DeleteRegKey /ifnosubkeys /ifnovalues HKCU "${SETTINGS_KEY}"
  DeleteRegKey /ifnosubkeys /ifnovalues HKCU "Software\Quorvel"
SectionEnd
