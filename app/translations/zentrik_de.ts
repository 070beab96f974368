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
        <location filename="../ZkCommandLine.cpp" line="111"/>
        <source>Usage: SETVAR NAME VALUE</source>
        <translation>Aufruf: SETVAR NAME WERT</translation>
    </message>
    <message>
        <location filename="../ZkCommandLine.cpp" line="116"/>
        <source>SETVAR: unknown variable %1</source>
        <translation>SETVAR: unbekannte Variable %1</translation>
    </message>
    <message>
        <location filename="../ZkCommandLine.cpp" line="118"/>
        <source>SETVAR: %1 is not a valid value for %2</source>
        <translation>SETVAR: %1 ist kein gültiger Wert für %2</translation>
    </message>
    <message>
        <location filename="../ZkCommandLine.cpp" line="127"/>
        <source>Usage: GETVAR NAME</source>
        <translation>Aufruf: GETVAR NAME</translation>
    </message>
    <message>
        <location filename="../ZkCommandLine.cpp" line="131"/>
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
        <location filename="../ZkDemoMainWindow.cpp" line="95"/>
        <source>Help topic: %1</source>
        <translation>Hilfethema: %1</translation>
    </message>
    <message>
        <location filename="../ZkDemoMainWindow.cpp" line="100"/>
        <source>&amp;Tools</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
    <message>
        <location filename="../ZkDemoMainWindow.cpp" line="101"/>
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
        <location filename="../ZkStateFile.cpp" line="81"/>
        <source>%1: %2 was changed in the file since this session loaded it; this session&apos;s value is saved</source>
        <translation>%1: %2 wurde in der Datei geändert, seit diese Sitzung sie geladen hat; der Wert dieser Sitzung wird gespeichert</translation>
    </message>
    <message>
        <location filename="../ZkStateFile.cpp" line="93"/>
        <source>%1; the file changed since it was loaded and could not be kept as %2 (%3), so it is left as it is</source>
        <translation>%1; die Datei wurde seit dem Laden geändert und konnte nicht als %2 aufbewahrt werden (%3), daher bleibt sie unverändert</translation>
    </message>
    <message>
        <location filename="../ZkStateFile.cpp" line="97"/>
        <source>%1; the file changed since it was loaded and is kept as %2</source>
        <translation>%1; die Datei wurde seit dem Laden geändert und wird als %2 aufbewahrt</translation>
    </message>
    <message>
        <location filename="../ZkStateFile.cpp" line="104"/>
        <location filename="../ZkStateFile.cpp" line="133"/>
        <source>Zentrik</source>
        <translation>Zentrik</translation>
    </message>
    <message>
        <location filename="../ZkStateFile.cpp" line="104"/>
        <source>The changes of this session have not been saved.</source>
        <translation>Die Änderungen dieser Sitzung wurden nicht gespeichert.</translation>
    </message>
    <message>
        <location filename="../ZkStateFile.cpp" line="106"/>
        <source>%1.

Save them to another file, or discard them?</source>
        <translation>%1.

In einer anderen Datei speichern oder verwerfen?</translation>
    </message>
    <message>
        <location filename="../ZkStateFile.cpp" line="107"/>
        <source>Save to Another File...</source>
        <translation>In anderer Datei speichern...</translation>
    </message>
    <message>
        <location filename="../ZkStateFile.cpp" line="126"/>
        <source>Save Host State</source>
        <translation>Host-Zustand speichern</translation>
    </message>
    <message>
        <location filename="../ZkStateFile.cpp" line="127"/>
        <source>Host state (*.json)</source>
        <translation>Host-Zustand (*.json)</translation>
    </message>
    <message>
        <location filename="../ZkStateFile.cpp" line="133"/>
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
        <location filename="../../platform/linux/ZkUserDefaults.cpp" line="99"/>
        <source>%1 is a folder</source>
        <translation>%1 ist ein Ordner</translation>
    </message>
    <message>
        <location filename="../../platform/linux/ZkUserDefaults.cpp" line="101"/>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <location filename="../../platform/linux/ZkUserDefaults.cpp" line="103"/>
        <source>%1 is read-only</source>
        <translation>%1 ist schreibgeschützt</translation>
    </message>
    <message>
        <location filename="../../platform/linux/ZkUserDefaults.cpp" line="108"/>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <location filename="../../platform/linux/ZkUserDefaults.cpp" line="110"/>
        <source>the folder %1 is read-only</source>
        <translation>der Ordner %1 ist schreibgeschützt</translation>
    </message>
    <message>
        <location filename="../../platform/linux/ZkUserDefaults.cpp" line="124"/>
        <source>the folder %1 could not be made</source>
        <translation>der Ordner %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <location filename="../../platform/linux/ZkUserDefaults.cpp" line="224"/>
        <source>%1 could not be stored in %2: %3</source>
        <translation>%1 konnte nicht in %2 gespeichert werden: %3</translation>
    </message>
</context>
<context>
    <name>zkhost</name>
    <message>
        <location filename="../../host/state.cpp" line="109"/>
        <source>not a regular file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <location filename="../../host/state.cpp" line="116"/>
        <source>the name is too long</source>
        <translation>der Name ist zu lang</translation>
    </message>
    <message>
        <location filename="../../host/state.cpp" line="118"/>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <location filename="../../host/state.cpp" line="120"/>
        <source>the disk quota is used up</source>
        <translation>das Speicherkontingent ist aufgebraucht</translation>
    </message>
    <message>
        <location filename="../../host/state.cpp" line="122"/>
        <source>the file is too large</source>
        <translation>die Datei ist zu groß</translation>
    </message>
    <message>
        <location filename="../../host/state.cpp" line="124"/>
        <source>the file system is read-only</source>
        <translation>das Dateisystem ist schreibgeschützt</translation>
    </message>
    <message>
        <location filename="../../host/state.cpp" line="143"/>
        <source>a link to %1, which does not exist</source>
        <translation>ein Verweis auf %1, das nicht existiert</translation>
    </message>
    <message>
        <location filename="../../host/state.cpp" line="157"/>
        <source>larger than %1 MiB</source>
        <translation>größer als %1 MiB</translation>
    </message>
    <message>
        <location filename="../../host/state.cpp" line="169"/>
        <source>the folder is read-only</source>
        <translation>der Ordner ist schreibgeschützt</translation>
    </message>
    <message>
        <location filename="../../host/state.cpp" line="169"/>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <location filename="../../host/state.cpp" line="190"/>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <location filename="../../host/state.cpp" line="193"/>
        <source>cannot write in %1: %2</source>
        <translation>in %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location filename="../../host/state.cpp" line="204"/>
        <source>the name is too long to be saved: it has %1 bytes, and the file system takes %2, of which saving needs %3 for the new file</source>
        <translation>der Name ist zu lang zum Speichern: er hat %1 Bytes, das Dateisystem erlaubt %2, und davon braucht das Speichern %3 für die neue Datei</translation>
    </message>
    <message>
        <location filename="../../host/state.cpp" line="357"/>
        <source>the new file could not be made</source>
        <translation>die neue Datei konnte nicht angelegt werden</translation>
    </message>
    <message>
        <location filename="../../host/state.cpp" line="359"/>
        <source>the new file could not be written</source>
        <translation>die neue Datei konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <location filename="../../host/state.cpp" line="361"/>
        <source>the new file could not be put in place of the old one</source>
        <translation>die neue Datei konnte nicht an die Stelle der alten gesetzt werden</translation>
    </message>
    <message>
        <location filename="../../host/state.cpp" line="371"/>
        <source>%1: the state would be %2 bytes, larger than the %3 MiB a state file may hold; the file is left as it is</source>
        <translation>%1: der Zustand hätte %2 Bytes, mehr als die %3 MiB, die eine Zustandsdatei fassen darf; die Datei bleibt unverändert</translation>
    </message>
</context>
</TS>
