<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ZkCommandLine</name>
    <message>
        <location filename="../ZkCommandLine.cpp" line="41"/>
        <source>Command history</source>
        <translation>Befehlsverlauf</translation>
    </message>
    <message>
        <location filename="../ZkCommandLine.cpp" line="45"/>
        <source>Command:</source>
        <translation>Befehl:</translation>
    </message>
    <message>
        <location filename="../ZkCommandLine.cpp" line="63"/>
        <source>Command: %1</source>
        <translation>Befehl: %1</translation>
    </message>
    <message>
        <location filename="../ZkCommandLine.cpp" line="70"/>
        <source>Unknown command &quot;%1&quot;. </source>
        <translation>Unbekannter Befehl „%1“. </translation>
    </message>
    <message>
        <location filename="../ZkCommandLine.cpp" line="107"/>
        <source>Usage: SETVAR NAME VALUE</source>
        <translation>Aufruf: SETVAR NAME WERT</translation>
    </message>
    <message>
        <location filename="../ZkCommandLine.cpp" line="112"/>
        <source>SETVAR: unknown variable %1</source>
        <translation>SETVAR: unbekannte Variable %1</translation>
    </message>
    <message>
        <location filename="../ZkCommandLine.cpp" line="114"/>
        <source>SETVAR: %1 is not a valid value for %2</source>
        <translation>SETVAR: %1 ist kein gültiger Wert für %2</translation>
    </message>
    <message>
        <location filename="../ZkCommandLine.cpp" line="123"/>
        <source>Usage: GETVAR NAME</source>
        <translation>Aufruf: GETVAR NAME</translation>
    </message>
    <message>
        <location filename="../ZkCommandLine.cpp" line="127"/>
        <source>GETVAR: unknown variable %1</source>
        <translation>GETVAR: unbekannte Variable %1</translation>
    </message>
</context>
<context>
    <name>ZkDemoMainWindow</name>
    <message>
        <location filename="../ZkDemoMainWindow.cpp" line="30"/>
        <source>Zentrik</source>
        <translation>Zentrik</translation>
    </message>
    <message>
        <location filename="../ZkDemoMainWindow.cpp" line="57"/>
        <source>Changes will not be saved: %1. At exit you can save them to another file.</source>
        <translation>Änderungen werden nicht gespeichert: %1. Beim Beenden können Sie sie in einer anderen Datei speichern.</translation>
    </message>
    <message>
        <location filename="../ZkDemoMainWindow.cpp" line="75"/>
        <source>Help topic: %1</source>
        <translation>Hilfethema: %1</translation>
    </message>
    <message>
        <location filename="../ZkDemoMainWindow.cpp" line="80"/>
        <source>&amp;Tools</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
    <message>
        <location filename="../ZkDemoMainWindow.cpp" line="81"/>
        <source>&amp;Preferences...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
</context>
<context>
    <name>ZkDialogScreenshots</name>
    <message>
        <location filename="../ZkDialogScreenshots.cpp" line="78"/>
        <source>the dialog &quot;%1&quot; has no page list</source>
        <translation>der Dialog „%1“ hat keine Seitenliste</translation>
    </message>
    <message>
        <location filename="../ZkDialogScreenshots.cpp" line="99"/>
        <source>cannot write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>ZkStateFile</name>
    <message>
        <location filename="../ZkStateFile.cpp" line="24"/>
        <source>%1 could not be read and is left as it is</source>
        <translation>%1 konnte nicht gelesen werden und bleibt unverändert</translation>
    </message>
    <message>
        <location filename="../ZkStateFile.cpp" line="37"/>
        <source>%1: the file as it was, with the entries that did not load, is kept as %2</source>
        <translation>%1: Die Datei, wie sie war, wird mit den Einträgen, die nicht geladen wurden, als %2 aufbewahrt</translation>
    </message>
    <message>
        <location filename="../ZkStateFile.cpp" line="39"/>
        <source>%1 could not be kept as %2 (%3) and is left as it is</source>
        <translation>%1 konnte nicht als %2 aufbewahrt werden (%3) und bleibt, wie sie ist</translation>
    </message>
    <message>
        <location filename="../ZkStateFile.cpp" line="57"/>
        <source>the changes of this session were not saved: %1</source>
        <translation>die Änderungen dieser Sitzung wurden nicht gespeichert: %1</translation>
    </message>
    <message>
        <location filename="../ZkStateFile.cpp" line="69"/>
        <location filename="../ZkStateFile.cpp" line="98"/>
        <source>Zentrik</source>
        <translation>Zentrik</translation>
    </message>
    <message>
        <location filename="../ZkStateFile.cpp" line="69"/>
        <source>The changes of this session have not been saved.</source>
        <translation>Die Änderungen dieser Sitzung wurden nicht gespeichert.</translation>
    </message>
    <message>
        <location filename="../ZkStateFile.cpp" line="71"/>
        <source>%1.

Save them to another file, or discard them?</source>
        <translation>%1.

In einer anderen Datei speichern oder verwerfen?</translation>
    </message>
    <message>
        <location filename="../ZkStateFile.cpp" line="72"/>
        <source>Save to Another File...</source>
        <translation>In anderer Datei speichern...</translation>
    </message>
    <message>
        <location filename="../ZkStateFile.cpp" line="91"/>
        <source>Save Host State</source>
        <translation>Host-Zustand speichern</translation>
    </message>
    <message>
        <location filename="../ZkStateFile.cpp" line="92"/>
        <source>Host state (*.json)</source>
        <translation>Host-Zustand (*.json)</translation>
    </message>
    <message>
        <location filename="../ZkStateFile.cpp" line="98"/>
        <source>The host state could not be saved.

%1</source>
        <translation>Der Host-Zustand konnte nicht gespeichert werden.

%1</translation>
    </message>
</context>
<context>
    <name>ZkUserDefaults</name>
    <message>
        <location filename="../../platform/linux/ZkUserDefaults.cpp" line="86"/>
        <source>the unreadable file could not be kept as %1: %2</source>
        <translation>die unlesbare Datei konnte nicht als %1 aufbewahrt werden: %2</translation>
    </message>
    <message>
        <location filename="../../platform/linux/ZkUserDefaults.cpp" line="87"/>
        <source>%1 could not be read; it is kept as %2</source>
        <translation>%1 konnte nicht gelesen werden; sie wird als %2 aufbewahrt</translation>
    </message>
    <message>
        <location filename="../../platform/linux/ZkUserDefaults.cpp" line="97"/>
        <source>%1 is a folder</source>
        <translation>%1 ist ein Ordner</translation>
    </message>
    <message>
        <location filename="../../platform/linux/ZkUserDefaults.cpp" line="99"/>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <location filename="../../platform/linux/ZkUserDefaults.cpp" line="103"/>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <location filename="../../platform/linux/ZkUserDefaults.cpp" line="116"/>
        <source>the folder %1 could not be made</source>
        <translation>der Ordner %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <location filename="../../platform/linux/ZkUserDefaults.cpp" line="216"/>
        <source>%1 could not be stored in %2: %3</source>
        <translation>%1 konnte nicht in %2 gespeichert werden: %3</translation>
    </message>
</context>
<context>
    <name>zkhost</name>
    <message>
        <location filename="../../host/state.cpp" line="79"/>
        <source>not a regular file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <location filename="../../host/state.cpp" line="91"/>
        <source>larger than %1 MiB</source>
        <translation>größer als %1 MiB</translation>
    </message>
    <message>
        <location filename="../../host/state.cpp" line="103"/>
        <source>the folder is read-only</source>
        <translation>der Ordner ist schreibgeschützt</translation>
    </message>
    <message>
        <location filename="../../host/state.cpp" line="103"/>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <location filename="../../host/state.cpp" line="118"/>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <location filename="../../host/state.cpp" line="121"/>
        <source>cannot write in %1: %2</source>
        <translation>in %1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
</TS>
