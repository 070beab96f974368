<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ZkCommandLine</name>
    <message>
        <location filename="../ZkCommandLine.cpp" line="44"/>
        <source>Command:</source>
        <translation>Befehl:</translation>
    </message>
    <message>
        <location filename="../ZkCommandLine.cpp" line="62"/>
        <source>Command: %1</source>
        <translation>Befehl: %1</translation>
    </message>
    <message>
        <location filename="../ZkCommandLine.cpp" line="69"/>
        <source>Unknown command &quot;%1&quot;. </source>
        <translation>Unbekannter Befehl „%1“. </translation>
    </message>
    <message>
        <location filename="../ZkCommandLine.cpp" line="106"/>
        <source>Usage: SETVAR NAME VALUE</source>
        <translation>Aufruf: SETVAR NAME WERT</translation>
    </message>
    <message>
        <location filename="../ZkCommandLine.cpp" line="111"/>
        <source>SETVAR: unknown variable %1</source>
        <translation>SETVAR: unbekannte Variable %1</translation>
    </message>
    <message>
        <location filename="../ZkCommandLine.cpp" line="113"/>
        <source>SETVAR: %1 is not a valid value for %2</source>
        <translation>SETVAR: %1 ist kein gültiger Wert für %2</translation>
    </message>
    <message>
        <location filename="../ZkCommandLine.cpp" line="122"/>
        <source>Usage: GETVAR NAME</source>
        <translation>Aufruf: GETVAR NAME</translation>
    </message>
    <message>
        <location filename="../ZkCommandLine.cpp" line="126"/>
        <source>GETVAR: unknown variable %1</source>
        <translation>GETVAR: unbekannte Variable %1</translation>
    </message>
</context>
<context>
    <name>ZkDemoMainWindow</name>
    <message>
        <location filename="../ZkDemoMainWindow.cpp" line="26"/>
        <source>Zentrik</source>
        <translation>Zentrik</translation>
    </message>
    <message>
        <location filename="../ZkDemoMainWindow.cpp" line="46"/>
        <source>Help topic: %1</source>
        <translation>Hilfethema: %1</translation>
    </message>
    <message>
        <location filename="../ZkDemoMainWindow.cpp" line="51"/>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <location filename="../ZkDemoMainWindow.cpp" line="52"/>
        <source>Preferences...</source>
        <translation>Einstellungen...</translation>
    </message>
</context>
<context>
    <name>ZkDialogScreenshots</name>
    <message>
        <location filename="../ZkDialogScreenshots.cpp" line="76"/>
        <source>the dialog &quot;%1&quot; has no page list</source>
        <translation>der Dialog „%1“ hat keine Seitenliste</translation>
    </message>
    <message>
        <location filename="../ZkDialogScreenshots.cpp" line="93"/>
        <source>cannot write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
</context>
</TS>
