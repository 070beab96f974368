<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>QCoreApplication</name>
    <message>
        <source>PREFERENCES</source>
        <comment>command local name</comment>
        <translation>EINSTELLUNGEN</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <comment>command local name</comment>
        <translation>OPTIONEN</translation>
    </message>
    <message>
        <source>RESETPALETTES</source>
        <comment>command local name</comment>
        <translation>PALETTENZURÜCKSETZEN</translation>
    </message>
</context>
<context>
    <name>ZkApplicationTab</name>
    <message>
        <source>Application</source>
        <translation>Anwendung</translation>
    </message>
</context>
<context>
    <name>ZkCursorAndSelectionTab</name>
    <message>
        <source>Cursor &amp; Selection</source>
        <translation>Cursor &amp; Auswahl</translation>
    </message>
</context>
<context>
    <name>ZkGeneralTab</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
</context>
<context>
    <name>ZkLookAndFeelTab</name>
    <message>
        <source>Look &amp; Feel</source>
        <translation>Darstellung</translation>
    </message>
</context>
<context>
    <name>ZkPreferencesDlg</name>
    <message>
        <source>Application Preferences</source>
        <translation>Programmeinstellungen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Zentrik</source>
        <translation>Zentrik</translation>
    </message>
</context>
<context>
    <name>ZkSearchWidgetBox</name>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
</context>
<context>
    <name>ZkSettingsTab</name>
    <message>
        <source>Document Settings</source>
        <translation>Dokumenteinstellungen</translation>
    </message>
</context>
<context>
    <name>ZkUnitsAndGuidesTab</name>
    <message>
        <source>Units &amp; Guides</source>
        <translation>Einheiten &amp; Hilfslinien</translation>
    </message>
</context>
</TS>
