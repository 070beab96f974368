<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>QCoreApplication</name>
    <message>
        <location filename="../Src/ZkPreferencesUi.cpp" line="48"/>
        <source>PREFERENCES</source>
        <comment>command local name</comment>
        <translation>EINSTELLUNGEN</translation>
    </message>
    <message>
        <location filename="../Src/ZkPreferencesUi.cpp" line="49"/>
        <source>OPTIONS</source>
        <comment>command local name</comment>
        <translation>OPTIONEN</translation>
    </message>
    <message>
        <location filename="../Src/ZkPreferencesUi.cpp" line="50"/>
        <source>RESETPALETTES</source>
        <comment>command local name</comment>
        <translation>PALETTENZURÜCKSETZEN</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../Src/ZkValueEditorTooltip.cpp" line="131"/>
        <location filename="../Src/ZkValueEditorTooltip.cpp" line="160"/>
        <source>&lt; 4.65</source>
        <translation>&lt; 4,65</translation>
    </message>
    <message>
        <location filename="../Src/ZkValueEditorTooltip.cpp" line="176"/>
        <source>2.34</source>
        <translation>2,34</translation>
    </message>
</context>
<context>
    <name>ZkApplicationTab</name>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="78"/>
        <source>Customization files (*.cuix)</source>
        <translation>Anpassungsdateien (*.cuix)</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="78"/>
        <source>cuix</source>
        <translation>cuix</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="79"/>
        <source>Log File (*.LOG)|All (*.*)</source>
        <translation>Protokolldatei (*.LOG)|Alle (*.*)</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="79"/>
        <source>log;*</source>
        <translation>log;*</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="80"/>
        <source>Plot Program (*.EXE)|All (*.*)</source>
        <translation>Plotprogramm (*.EXE)|Alle (*.*)</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="80"/>
        <source>exe;*</source>
        <translation>exe;*</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="81"/>
        <source>Help (*.HTML)</source>
        <translation>Hilfe (*.HTML)</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="81"/>
        <source>html</source>
        <translation>html</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="82"/>
        <source>Text Editor (*.EXE)</source>
        <translation>Texteditor (*.EXE)</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="82"/>
        <source>exe</source>
        <translation>exe</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="83"/>
        <source>Font Map (*.FMP)</source>
        <translation>Schriftzuordnung (*.FMP)</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="83"/>
        <source>fmp</source>
        <translation>fmp</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="84"/>
        <source>Autosave File (*.SV$)</source>
        <translation>Datei der automatischen Speicherung (*.SV$)</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="84"/>
        <source>sv$</source>
        <translation>sv$</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="85"/>
        <source>Custom Dict (*.CUS)</source>
        <translation>Benutzerwörterbuch (*.CUS)</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="85"/>
        <source>cus</source>
        <translation>cus</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="86"/>
        <source>Print File (*.PLT)|All (*.*)</source>
        <translation>Druckdatei (*.PLT)|Alle (*.*)</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="86"/>
        <source>plt;*</source>
        <translation>plt;*</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="87"/>
        <location filename="../Src/ZkApplicationTab.cpp" line="90"/>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="88"/>
        <location filename="../Src/ZkApplicationTab.cpp" line="89"/>
        <source>Template File (*.dwt)</source>
        <translation>Vorlagendatei (*.dwt)</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="88"/>
        <location filename="../Src/ZkApplicationTab.cpp" line="89"/>
        <source>dwt</source>
        <translation>dwt</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="90"/>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="206"/>
        <source>Support File Search Path</source>
        <translation>Suchpfad für Support-Dateien</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="207"/>
        <source>Working Support File Search Path</source>
        <translation>Aktueller Suchpfad für Support-Dateien</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="208"/>
        <source>Trusted Locations</source>
        <translation>Vertrauenswürdige Speicherorte</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="209"/>
        <source>Project Files Search Path</source>
        <translation>Suchpfad für Projektdateien</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="210"/>
        <source>Customization Files</source>
        <translation>Anpassungsdateien</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="211"/>
        <source>Main Customization File</source>
        <translation>Hauptanpassungsdatei</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="212"/>
        <source>Command Aliases</source>
        <translation>Befehlsaliase</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="213"/>
        <source>Text Editor, Dictionary, and Font File Names</source>
        <translation>Namen von Texteditor, Wörterbuch und Schriftdateien</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="214"/>
        <source>Custom Dictionary File</source>
        <translation>Benutzerwörterbuch</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="215"/>
        <source>Alternate Font File</source>
        <translation>Ersatzschriftdatei</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="216"/>
        <source>Font Mapping File</source>
        <translation>Schriftzuordnungsdatei</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="217"/>
        <source>Printer Support File Path</source>
        <translation>Pfad für Drucker-Support-Dateien</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="218"/>
        <source>Plot Style Table Search Path</source>
        <translation>Suchpfad für Plotstiltabellen</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="219"/>
        <source>Automatic Save File Location</source>
        <translation>Speicherort für automatisches Speichern</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="220"/>
        <source>Color Book Locations</source>
        <translation>Speicherorte der Farbbücher</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="221"/>
        <source>Template Settings</source>
        <translation>Vorlageneinstellungen</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="222"/>
        <source>Drawing Template File Location</source>
        <translation>Speicherort der Zeichnungsvorlagen</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="223"/>
        <source>Project Template File Location</source>
        <translation>Speicherort der Projektvorlagen</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="224"/>
        <source>Default Template File Name for QNEW</source>
        <translation>Standardvorlagendatei für QNEW</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="225"/>
        <source>Default Template for Layout Creation and Page Setups Overrides</source>
        <translation>Standardvorlage für neue Layouts und Seiteneinrichtungen</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="227"/>
        <source>Log File Location</source>
        <translation>Speicherort der Protokolldatei</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="228"/>
        <source>Texture Maps Search Path</source>
        <translation>Suchpfad für Texturen</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="229"/>
        <source>Web File Search Path</source>
        <translation>Suchpfad für Web-Dateien</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="230"/>
        <source>PDF Import Image Location</source>
        <translation>Speicherort für Bilder aus PDF-Import</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="231"/>
        <source>Xref Compare Backup</source>
        <translation>Sicherung beim XRef-Vergleich</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="232"/>
        <source>Activity Insights Location</source>
        <translation>Speicherort der Aktivitätsanalyse</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="235"/>
        <source>Application</source>
        <translation>Anwendung</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="316"/>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="347"/>
        <source>&amp;Change Path</source>
        <translation>Pfad ä&amp;ndern</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="349"/>
        <source>&amp;Move Item Up</source>
        <translation>Eintrag nach &amp;oben</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="350"/>
        <source>&amp;Move Item Down</source>
        <translation>Eintrag nach &amp;unten</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="352"/>
        <source>&amp;Set as Current</source>
        <translation>Als &amp;aktuell festlegen</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="376"/>
        <source>Reset hidden messages</source>
        <translation>Ausgeblendete Meldungen zurücksetzen</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="378"/>
        <source>Reset Application Options...</source>
        <translation>Programmoptionen zurücksetzen...</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="389"/>
        <source>Secure Path Manager</source>
        <translation>Verwaltung sicherer Pfade</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="522"/>
        <source>Set as Current</source>
        <translation>Als aktuell festlegen</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="709"/>
        <location filename="../Src/ZkApplicationTab.cpp" line="850"/>
        <location filename="../Src/ZkApplicationTab.cpp" line="1003"/>
        <location filename="../Src/ZkApplicationTab.cpp" line="1160"/>
        <source>Zentrik</source>
        <translation>Zentrik</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="710"/>
        <source>No color book directory is specified.
The default color book directory will be used.</source>
        <translation>Es ist kein Farbbuchordner angegeben.
Der Standardordner für Farbbücher wird verwendet.</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="791"/>
        <source>Select a File</source>
        <translation>Datei auswählen</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="851"/>
        <source>The folder &quot;%1&quot; cannot be stored in a search path: &quot;%2&quot; separates the folders of a search path and cannot be part of a folder&apos;s name.</source>
        <translation>Der Ordner &quot;%1&quot; kann nicht in einem Suchpfad gespeichert werden: &quot;%2&quot; trennt die Ordner eines Suchpfads und darf nicht Teil eines Ordnernamens sein.</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="870"/>
        <source>The folder &quot;%1&quot; cannot be stored: its name is not valid UTF-8 text, so the stored name would lead nowhere. Please rename the folder or select a different one.</source>
        <translation>Der Ordner &quot;%1&quot; kann nicht gespeichert werden: Sein Name ist kein gültiger UTF-8-Text, der gespeicherte Name würde daher ins Leere führen. Bitte benennen Sie den Ordner um oder wählen Sie einen anderen.</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="923"/>
        <source>The selected file is not a regular file. Please select a different file.</source>
        <translation>Die ausgewählte Datei ist keine reguläre Datei. Bitte wählen Sie eine andere Datei.</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="925"/>
        <source>The selected file is larger than %1 MiB. Please select a different file.</source>
        <translation>Die ausgewählte Datei ist größer als %1 MiB. Bitte wählen Sie eine andere Datei.</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="1002"/>
        <source>The selected file does not contain any initialized layouts. Please select a different file.</source>
        <translation>Die gewählte Datei enthält keine initialisierten Layouts. Bitte wählen Sie eine andere Datei.</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="1161"/>
        <source>Path does not exist : </source>
        <translation>Pfad existiert nicht: </translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="1161"/>
        <source>

Are you sure you want to use this value ?</source>
        <translation>

Möchten Sie diesen Wert wirklich verwenden?</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="1163"/>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="1164"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="1260"/>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="369"/>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="371"/>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="373"/>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
</context>
<context>
    <name>ZkAutosnapMarkerSizePreview</name>
    <message>
        <location filename="../Src/ZkValueEditorPreview.cpp" line="182"/>
        <source>Marker preview</source>
        <translation>Markierungsvorschau</translation>
    </message>
    <message>
        <location filename="../Src/ZkValueEditorPreview.cpp" line="183"/>
        <source>An autosnap marker at the chosen marker size</source>
        <translation>Eine AutoSnap-Markierung in der gewählten Markierungsgröße</translation>
    </message>
</context>
<context>
    <name>ZkCrosshairAperturePreview</name>
    <message>
        <location filename="../Src/ZkValueEditorCrosshair.cpp" line="171"/>
        <source>Crosshair preview</source>
        <translation>Fadenkreuzvorschau</translation>
    </message>
    <message>
        <location filename="../Src/ZkValueEditorCrosshair.cpp" line="172"/>
        <source>The crosshair lines, the pickbox and the object snap aperture at the chosen sizes, in the crosshair color</source>
        <translation>Die Fadenkreuzlinien, die Pickbox und die Objektfang-Öffnung in den gewählten Größen, in der Fadenkreuzfarbe</translation>
    </message>
</context>
<context>
    <name>ZkCursorAndSelectionTab</name>
    <message>
        <location filename="../Src/ZkCursorAndSelectionTab.cpp" line="43"/>
        <source>Cursor &amp; Selection</source>
        <translation>Cursor &amp; Auswahl</translation>
    </message>
    <message>
        <location filename="../Src/ZkCursorAndSelectionTab.cpp" line="95"/>
        <source>Selection Modes</source>
        <translation>Auswahlmodi</translation>
    </message>
    <message>
        <location filename="../Src/ZkCursorAndSelectionTab.cpp" line="98"/>
        <source>Use Shift key to add to selection</source>
        <translation>Mit Umschalttaste zur Auswahl hinzufügen</translation>
    </message>
    <message>
        <location filename="../Src/ZkCursorAndSelectionTab.cpp" line="101"/>
        <source>Allow press and drag for Lasso</source>
        <translation>Drücken und Ziehen für Lasso zulassen</translation>
    </message>
    <message>
        <location filename="../Src/ZkCursorAndSelectionTab.cpp" line="108"/>
        <source>Selection Tool</source>
        <translation>Auswahlwerkzeug</translation>
    </message>
    <message>
        <location filename="../Src/ZkCursorAndSelectionTab.cpp" line="116"/>
        <source>3D Modeling Dynamic Input</source>
        <translation>Dynamische Eingabe bei 3D-Modellierung</translation>
    </message>
    <message>
        <location filename="../Src/ZkCursorAndSelectionTab.cpp" line="118"/>
        <source>Show Z field for pointer input</source>
        <translation>Z-Feld für Zeigereingabe anzeigen</translation>
    </message>
    <message>
        <location filename="../Src/ZkCursorAndSelectionTab.cpp" line="125"/>
        <source>Preview</source>
        <translation>Voransicht</translation>
    </message>
    <message>
        <location filename="../Src/ZkCursorAndSelectionTab.cpp" line="127"/>
        <source>Command preview</source>
        <translation>Befehlsvoransicht</translation>
    </message>
    <message>
        <location filename="../Src/ZkCursorAndSelectionTab.cpp" line="135"/>
        <source>Grips</source>
        <translation>Griffe</translation>
    </message>
    <message>
        <location filename="../Src/ZkCursorAndSelectionTab.cpp" line="137"/>
        <source>Enable grips</source>
        <translation>Griffe aktivieren</translation>
    </message>
    <message>
        <location filename="../Src/ZkCursorAndSelectionTab.cpp" line="138"/>
        <source>Enable grips with Blocks</source>
        <translation>Griffe in Blöcken aktivieren</translation>
    </message>
    <message>
        <location filename="../Src/ZkCursorAndSelectionTab.cpp" line="139"/>
        <source>Enable grips tips</source>
        <translation>Griff-QuickInfos aktivieren</translation>
    </message>
    <message>
        <location filename="../Src/ZkCursorAndSelectionTab.cpp" line="143"/>
        <source>Limit grip display to</source>
        <translation>Griffanzeige begrenzen auf</translation>
    </message>
    <message>
        <location filename="../Src/ZkCursorAndSelectionTab.cpp" line="144"/>
        <source>selected objects</source>
        <translation>gewählte Objekte</translation>
    </message>
    <message>
        <location filename="../Src/ZkCursorAndSelectionTab.cpp" line="151"/>
        <source>Grip size</source>
        <translation>Griffgröße</translation>
    </message>
    <message>
        <location filename="../Src/ZkCursorAndSelectionTab.cpp" line="151"/>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <location filename="../Src/ZkCursorAndSelectionTab.cpp" line="160"/>
        <source>Autosnap Marker</source>
        <translation>AutoSnap-Marke</translation>
    </message>
    <message>
        <location filename="../Src/ZkCursorAndSelectionTab.cpp" line="165"/>
        <source>Marker size</source>
        <translation>Markengröße</translation>
    </message>
    <message>
        <location filename="../Src/ZkCursorAndSelectionTab.cpp" line="165"/>
        <source>smaller</source>
        <translation>kleiner</translation>
    </message>
    <message>
        <location filename="../Src/ZkCursorAndSelectionTab.cpp" line="165"/>
        <source>larger</source>
        <translation>größer</translation>
    </message>
</context>
<context>
    <name>ZkGeneralTab</name>
    <message>
        <location filename="../Src/ZkGeneralTab.cpp" line="84"/>
        <source>Zentrik QS 2018 Drawing (*.dwg)</source>
        <translation>Zentrik QS 2018 Zeichnung (*.dwg)</translation>
    </message>
    <message>
        <location filename="../Src/ZkGeneralTab.cpp" line="84"/>
        <source>Zentrik 2018 Drawing (*.dwg)</source>
        <translation>Zentrik 2018 Zeichnung (*.dwg)</translation>
    </message>
    <message>
        <location filename="../Src/ZkGeneralTab.cpp" line="85"/>
        <source>Zentrik 2013/QS2013 Drawing (*.dwg)</source>
        <translation>Zentrik 2013/QS2013 Zeichnung (*.dwg)</translation>
    </message>
    <message>
        <location filename="../Src/ZkGeneralTab.cpp" line="86"/>
        <source>Zentrik 2010/QS2010 Drawing (*.dwg)</source>
        <translation>Zentrik 2010/QS2010 Zeichnung (*.dwg)</translation>
    </message>
    <message>
        <location filename="../Src/ZkGeneralTab.cpp" line="87"/>
        <source>Zentrik 2007/QS2007 Drawing (*.dwg)</source>
        <translation>Zentrik 2007/QS2007 Zeichnung (*.dwg)</translation>
    </message>
    <message>
        <location filename="../Src/ZkGeneralTab.cpp" line="88"/>
        <source>Zentrik 2004/QS2004 Drawing (*.dwg)</source>
        <translation>Zentrik 2004/QS2004 Zeichnung (*.dwg)</translation>
    </message>
    <message>
        <location filename="../Src/ZkGeneralTab.cpp" line="89"/>
        <source>Zentrik 2000/QS2000 Drawing (*.dwg)</source>
        <translation>Zentrik 2000/QS2000 Zeichnung (*.dwg)</translation>
    </message>
    <message>
        <location filename="../Src/ZkGeneralTab.cpp" line="90"/>
        <source>Zentrik R14/QS98/QS97 Drawing (*.dwg)</source>
        <translation>Zentrik R14/QS98/QS97 Zeichnung (*.dwg)</translation>
    </message>
    <message>
        <location filename="../Src/ZkGeneralTab.cpp" line="91"/>
        <source>Zentrik Drawing Template (*.dwt)</source>
        <translation>Zentrik Zeichnungsvorlage (*.dwt)</translation>
    </message>
    <message>
        <location filename="../Src/ZkGeneralTab.cpp" line="92"/>
        <source>Zentrik QS 2018 DXF (*.dxf)</source>
        <translation>Zentrik QS 2018 DXF (*.dxf)</translation>
    </message>
    <message>
        <location filename="../Src/ZkGeneralTab.cpp" line="92"/>
        <source>Zentrik 2018 DXF (*.dxf)</source>
        <translation>Zentrik 2018 DXF (*.dxf)</translation>
    </message>
    <message>
        <location filename="../Src/ZkGeneralTab.cpp" line="93"/>
        <source>Zentrik 2013/QS2013 DXF (*.dxf)</source>
        <translation>Zentrik 2013/QS2013 DXF (*.dxf)</translation>
    </message>
    <message>
        <location filename="../Src/ZkGeneralTab.cpp" line="94"/>
        <source>Zentrik 2010/QS2010 DXF (*.dxf)</source>
        <translation>Zentrik 2010/QS2010 DXF (*.dxf)</translation>
    </message>
    <message>
        <location filename="../Src/ZkGeneralTab.cpp" line="95"/>
        <source>Zentrik 2007/QS2007 DXF (*.dxf)</source>
        <translation>Zentrik 2007/QS2007 DXF (*.dxf)</translation>
    </message>
    <message>
        <location filename="../Src/ZkGeneralTab.cpp" line="96"/>
        <source>Zentrik 2004/QS2004 DXF (*.dxf)</source>
        <translation>Zentrik 2004/QS2004 DXF (*.dxf)</translation>
    </message>
    <message>
        <location filename="../Src/ZkGeneralTab.cpp" line="97"/>
        <source>Zentrik 2000/QS2000 DXF (*.dxf)</source>
        <translation>Zentrik 2000/QS2000 DXF (*.dxf)</translation>
    </message>
    <message>
        <location filename="../Src/ZkGeneralTab.cpp" line="98"/>
        <source>Zentrik R12/QS2 DXF (*.dxf)</source>
        <translation>Zentrik R12/QS2 DXF (*.dxf)</translation>
    </message>
    <message>
        <location filename="../Src/ZkGeneralTab.cpp" line="109"/>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <location filename="../Src/ZkGeneralTab.cpp" line="200"/>
        <source>Needs restart application to take effect.</source>
        <translation>Wird nach einem Neustart der Anwendung wirksam.</translation>
    </message>
    <message>
        <location filename="../Src/ZkGeneralTab.cpp" line="218"/>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <location filename="../Src/ZkGeneralTab.cpp" line="221"/>
        <source>Automatically save every</source>
        <translation>Automatisch speichern alle</translation>
    </message>
    <message>
        <location filename="../Src/ZkGeneralTab.cpp" line="227"/>
        <source>File Save Precautions</source>
        <translation>Vorkehrungen beim Speichern</translation>
    </message>
    <message>
        <location filename="../Src/ZkGeneralTab.cpp" line="245"/>
        <source>Save As:</source>
        <translation>Speichern als:</translation>
    </message>
    <message>
        <location filename="../Src/ZkGeneralTab.cpp" line="254"/>
        <source>File Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location filename="../Src/ZkGeneralTab.cpp" line="263"/>
        <source>Spacebar Customization</source>
        <translation>Leertaste anpassen</translation>
    </message>
    <message>
        <location filename="../Src/ZkGeneralTab.cpp" line="264"/>
        <source>Enable spacebar hold to pan</source>
        <translation>Gedrückte Leertaste zum Schwenken verwenden</translation>
    </message>
    <message>
        <location filename="../Src/ZkGeneralTab.cpp" line="265"/>
        <source>Spacebar can allow you to pan and be the
equivalent of the return key on your keyboard.</source>
        <translation>Mit der Leertaste können Sie schwenken, und sie kann
der Eingabetaste Ihrer Tastatur entsprechen.</translation>
    </message>
    <message>
        <location filename="../Src/ZkGeneralTab.cpp" line="274"/>
        <source>Viewport Controls</source>
        <translation>Ansichtsfenster-Steuerelemente</translation>
    </message>
    <message>
        <location filename="../Src/ZkGeneralTab.cpp" line="274"/>
        <source>Display the Viewport Controls</source>
        <translation>Ansichtsfenster-Steuerelemente anzeigen</translation>
    </message>
    <message>
        <location filename="../Src/ZkGeneralTab.cpp" line="280"/>
        <source>Change Graphic Engine</source>
        <translation>Grafik-Engine wechseln</translation>
    </message>
    <message>
        <location filename="../Src/ZkGeneralTab.cpp" line="282"/>
        <source>OpenGL Core Profile</source>
        <translation>OpenGL Core Profile</translation>
    </message>
    <message>
        <location filename="../Src/ZkGeneralTab.cpp" line="283"/>
        <source>Metal</source>
        <translation>Metal</translation>
    </message>
    <message>
        <location filename="../Src/ZkGeneralTab.cpp" line="285"/>
        <source>Graphics</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <location filename="../Src/ZkGeneralTab.cpp" line="291"/>
        <source>Change the language shown in user interface and command input.</source>
        <translation>Sprache der Benutzeroberfläche und der Befehlseingabe ändern.</translation>
    </message>
    <message>
        <location filename="../Src/ZkGeneralTab.cpp" line="294"/>
        <source>Use system language</source>
        <translation>Systemsprache verwenden</translation>
    </message>
    <message>
        <location filename="../Src/ZkGeneralTab.cpp" line="297"/>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <location filename="../Src/ZkGeneralTab.cpp" line="304"/>
        <source>Enable quick secondary click as return key</source>
        <translation>Schnellen Sekundärklick als Eingabetaste verwenden</translation>
    </message>
    <message>
        <location filename="../Src/ZkGeneralTab.cpp" line="305"/>
        <source>By default secondary click (right click) displays the
context menu.</source>
        <translation>Standardmäßig zeigt der Sekundärklick (Rechtsklick) das
Kontextmenü an.</translation>
    </message>
    <message>
        <location filename="../Src/ZkGeneralTab.cpp" line="306"/>
        <source>Reverse zoom direction</source>
        <translation>Zoomrichtung umkehren</translation>
    </message>
    <message>
        <location filename="../Src/ZkGeneralTab.cpp" line="307"/>
        <source>Mouse &amp;&amp; Trackpad Customization</source>
        <translation>Maus &amp;&amp; Trackpad anpassen</translation>
    </message>
    <message>
        <location filename="../Src/ZkGeneralTab.cpp" line="315"/>
        <source>Slower</source>
        <translation>Langsamer</translation>
    </message>
    <message>
        <location filename="../Src/ZkGeneralTab.cpp" line="316"/>
        <source>Faster</source>
        <translation>Schneller</translation>
    </message>
    <message>
        <location filename="../Src/ZkGeneralTab.cpp" line="324"/>
        <source>Zoom Adjustment</source>
        <translation>Zoomeinstellung</translation>
    </message>
    <message>
        <location filename="../Src/ZkGeneralTab.cpp" line="327"/>
        <source>Zoom speed:</source>
        <translation>Zoomgeschwindigkeit:</translation>
    </message>
    <message>
        <location filename="../Src/ZkGeneralTab.cpp" line="337"/>
        <source>Layout Elements</source>
        <translation>Layout-Elemente</translation>
    </message>
    <message>
        <location filename="../Src/ZkGeneralTab.cpp" line="338"/>
        <source>Create Viewports in new layouts</source>
        <translation>Ansichtsfenster in neuen Layouts erstellen</translation>
    </message>
    <message>
        <location filename="../Src/ZkGeneralTab.cpp" line="339"/>
        <source>Show Page Setup Manager</source>
        <translation>Seiteneinrichtungs-Manager anzeigen</translation>
    </message>
    <message>
        <location filename="../Src/ZkGeneralTab.cpp" line="345"/>
        <source>Notification</source>
        <translation>Mitteilungen</translation>
    </message>
    <message>
        <location filename="../Src/ZkGeneralTab.cpp" line="346"/>
        <source>Show product messages from Halvorn in Notification Center</source>
        <translation>Produktmeldungen von Halvorn in der Mitteilungszentrale anzeigen</translation>
    </message>
    <message>
        <location filename="../Src/ZkGeneralTab.cpp" line="351"/>
        <source>Window Elements</source>
        <translation>Fensterelemente</translation>
    </message>
    <message>
        <location filename="../Src/ZkGeneralTab.cpp" line="351"/>
        <source>Show Rollover Tooltips</source>
        <translation>Rollover-QuickInfos anzeigen</translation>
    </message>
</context>
<context>
    <name>ZkGripSizePreview</name>
    <message>
        <location filename="../Src/ZkValueEditorPreview.cpp" line="158"/>
        <source>Grip preview</source>
        <translation>Griffvorschau</translation>
    </message>
    <message>
        <location filename="../Src/ZkValueEditorPreview.cpp" line="159"/>
        <source>A grip at the chosen grip size</source>
        <translation>Ein Griff in der gewählten Griffgröße</translation>
    </message>
</context>
<context>
    <name>ZkLookAndFeelTab</name>
    <message>
        <location filename="../Src/ZkLookAndFeelTab.cpp" line="49"/>
        <source>Look &amp; Feel</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <location filename="../Src/ZkLookAndFeelTab.cpp" line="119"/>
        <source>Interface Theme</source>
        <translation>Oberflächendesign</translation>
    </message>
    <message>
        <location filename="../Src/ZkLookAndFeelTab.cpp" line="128"/>
        <source>Display UCS icon in</source>
        <translation>BKS-Symbol anzeigen in</translation>
    </message>
    <message>
        <location filename="../Src/ZkLookAndFeelTab.cpp" line="128"/>
        <source>2D Model space</source>
        <translation>2D-Modellbereich</translation>
    </message>
    <message>
        <location filename="../Src/ZkLookAndFeelTab.cpp" line="129"/>
        <source>3D Model space</source>
        <translation>3D-Modellbereich</translation>
    </message>
    <message>
        <location filename="../Src/ZkLookAndFeelTab.cpp" line="134"/>
        <source>Display NavOrb in</source>
        <translation>NavOrb anzeigen in</translation>
    </message>
    <message>
        <location filename="../Src/ZkLookAndFeelTab.cpp" line="134"/>
        <source>2D Model Space</source>
        <translation>2D-Modellbereich</translation>
    </message>
    <message>
        <location filename="../Src/ZkLookAndFeelTab.cpp" line="136"/>
        <source>3D Model Space</source>
        <translation>3D-Modellbereich</translation>
    </message>
    <message>
        <location filename="../Src/ZkLookAndFeelTab.cpp" line="137"/>
        <source>NavOrb Settings...</source>
        <translation>NavOrb-Einstellungen...</translation>
    </message>
    <message>
        <location filename="../Src/ZkLookAndFeelTab.cpp" line="141"/>
        <source>Navigation Controls</source>
        <translation>Navigationselemente</translation>
    </message>
    <message>
        <location filename="../Src/ZkLookAndFeelTab.cpp" line="152"/>
        <source>Tooltip appearance</source>
        <translation>Darstellung der QuickInfos</translation>
    </message>
    <message>
        <location filename="../Src/ZkLookAndFeelTab.cpp" line="162"/>
        <source>XRefs</source>
        <translation>XRefs</translation>
    </message>
    <message>
        <location filename="../Src/ZkLookAndFeelTab.cpp" line="164"/>
        <source>Annotative objects</source>
        <translation>Beschriftungen</translation>
    </message>
    <message>
        <location filename="../Src/ZkLookAndFeelTab.cpp" line="165"/>
        <source>Fade Controls</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <location filename="../Src/ZkLookAndFeelTab.cpp" line="187"/>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>ZkPreferencesDlg</name>
    <message>
        <location filename="../Src/ZkPreferencesDlg.cpp" line="146"/>
        <source>Application Preferences</source>
        <translation>Programmeinstellungen</translation>
    </message>
    <message>
        <location filename="../Src/ZkPreferencesDlg.cpp" line="194"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../Src/ZkPreferencesDlg.cpp" line="195"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../Src/ZkPreferencesDlg.cpp" line="196"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location filename="../Src/ZkPreferencesDlg.cpp" line="265"/>
        <source>Zentrik</source>
        <translation>Zentrik</translation>
    </message>
    <message>
        <location filename="../Src/ZkPreferencesDlg.cpp" line="177"/>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <location filename="../Src/ZkPreferencesDlg.cpp" line="178"/>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
</context>
<context>
    <name>ZkSearchWidgetBox</name>
    <message>
        <location filename="../Src/ZkSearchWidgetBox.cpp" line="125"/>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <location filename="../Src/ZkSearchWidgetBox.cpp" line="185"/>
        <source>Search results</source>
        <translation>Suchergebnisse</translation>
    </message>
</context>
<context>
    <name>ZkSettingsTab</name>
    <message>
        <location filename="../Src/ZkSettingsTab.cpp" line="64"/>
        <source>Document Settings</source>
        <translation>Dokumenteinstellungen</translation>
    </message>
    <message>
        <location filename="../Src/ZkSettingsTab.cpp" line="103"/>
        <source>Arc &amp; circle smoothness:</source>
        <translation>Glättung von Bögen und Kreisen:</translation>
    </message>
    <message>
        <location filename="../Src/ZkSettingsTab.cpp" line="106"/>
        <source>Polyline curve segments:</source>
        <translation>Kurvensegmente von Polylinien:</translation>
    </message>
    <message>
        <location filename="../Src/ZkSettingsTab.cpp" line="108"/>
        <source>2D Display Resolution</source>
        <translation>2D-Anzeigeauflösung</translation>
    </message>
    <message>
        <location filename="../Src/ZkSettingsTab.cpp" line="115"/>
        <source>Smoothness for 3D printing rendering:</source>
        <translation>Glättung für 3D-Druck und Rendern:</translation>
    </message>
    <message>
        <location filename="../Src/ZkSettingsTab.cpp" line="117"/>
        <source>0.01</source>
        <translation>0,01</translation>
    </message>
    <message>
        <location filename="../Src/ZkSettingsTab.cpp" line="118"/>
        <source>10.00</source>
        <translation>10,00</translation>
    </message>
    <message>
        <location filename="../Src/ZkSettingsTab.cpp" line="122"/>
        <source>Contour lines per surface:</source>
        <translation>Konturlinien pro Fläche:</translation>
    </message>
    <message>
        <location filename="../Src/ZkSettingsTab.cpp" line="124"/>
        <source>3D display resolution</source>
        <translation>3D-Anzeigeauflösung</translation>
    </message>
    <message>
        <location filename="../Src/ZkSettingsTab.cpp" line="132"/>
        <source>The above settings are stored in the current active file </source>
        <translation>Die obigen Einstellungen werden in der aktuellen Datei gespeichert: </translation>
    </message>
    <message>
        <location filename="../Src/ZkSettingsTab.cpp" line="133"/>
        <source>, if you wish to make these changes defaults for a particular template open the template file, change the above settings and save the template.</source>
        <translation>. Um sie zur Vorgabe einer Vorlage zu machen, öffnen Sie die Vorlagendatei, ändern Sie die obigen Einstellungen und speichern Sie die Vorlage.</translation>
    </message>
</context>
<context>
    <name>ZkTooltipPreview</name>
    <message>
        <location filename="../Src/ZkValueEditorTooltip.cpp" line="105"/>
        <location filename="../Src/ZkValueEditorTooltip.cpp" line="144"/>
        <source>Modelspace</source>
        <translation>Modellbereich</translation>
    </message>
    <message>
        <location filename="../Src/ZkValueEditorTooltip.cpp" line="105"/>
        <location filename="../Src/ZkValueEditorTooltip.cpp" line="144"/>
        <source>Paperspace</source>
        <translation>Papierbereich</translation>
    </message>
    <message>
        <location filename="../Src/ZkValueEditorTooltip.cpp" line="107"/>
        <source>A drawing-area tooltip in the chosen size and transparency, on the model space background</source>
        <translation>Ein QuickInfo des Zeichenbereichs in der gewählten Größe und Transparenz, auf dem Hintergrund des Modellbereichs</translation>
    </message>
    <message>
        <location filename="../Src/ZkValueEditorTooltip.cpp" line="108"/>
        <source>A drawing-area tooltip in the chosen size and transparency, on the paper space background</source>
        <translation>Ein QuickInfo des Zeichenbereichs in der gewählten Größe und Transparenz, auf dem Hintergrund des Papierbereichs</translation>
    </message>
</context>
<context>
    <name>ZkUnitsAndGuidesTab</name>
    <message>
        <location filename="../Src/ZkUnitsAndGuidesTab.cpp" line="15"/>
        <source>Unspecified-Unitless</source>
        <translation>Nicht angegeben (ohne Einheit)</translation>
    </message>
    <message>
        <location filename="../Src/ZkUnitsAndGuidesTab.cpp" line="16"/>
        <source>Inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <location filename="../Src/ZkUnitsAndGuidesTab.cpp" line="17"/>
        <source>Feet</source>
        <translation>Fuß</translation>
    </message>
    <message>
        <location filename="../Src/ZkUnitsAndGuidesTab.cpp" line="18"/>
        <source>Miles</source>
        <translation>Meilen</translation>
    </message>
    <message>
        <location filename="../Src/ZkUnitsAndGuidesTab.cpp" line="19"/>
        <source>Millimeters</source>
        <translation>Millimeter</translation>
    </message>
    <message>
        <location filename="../Src/ZkUnitsAndGuidesTab.cpp" line="20"/>
        <source>Centimeters</source>
        <translation>Zentimeter</translation>
    </message>
    <message>
        <location filename="../Src/ZkUnitsAndGuidesTab.cpp" line="21"/>
        <source>Meters</source>
        <translation>Meter</translation>
    </message>
    <message>
        <location filename="../Src/ZkUnitsAndGuidesTab.cpp" line="22"/>
        <source>Kilometers</source>
        <translation>Kilometer</translation>
    </message>
    <message>
        <location filename="../Src/ZkUnitsAndGuidesTab.cpp" line="23"/>
        <source>Microinches</source>
        <translation>Mikrozoll</translation>
    </message>
    <message>
        <location filename="../Src/ZkUnitsAndGuidesTab.cpp" line="24"/>
        <source>Mils</source>
        <translation>Mil</translation>
    </message>
    <message>
        <location filename="../Src/ZkUnitsAndGuidesTab.cpp" line="25"/>
        <source>Yards</source>
        <translation>Yards</translation>
    </message>
    <message>
        <location filename="../Src/ZkUnitsAndGuidesTab.cpp" line="26"/>
        <source>Angstroms</source>
        <translation>Ångström</translation>
    </message>
    <message>
        <location filename="../Src/ZkUnitsAndGuidesTab.cpp" line="27"/>
        <source>Nanometers</source>
        <translation>Nanometer</translation>
    </message>
    <message>
        <location filename="../Src/ZkUnitsAndGuidesTab.cpp" line="28"/>
        <source>Microns</source>
        <translation>Mikrometer</translation>
    </message>
    <message>
        <location filename="../Src/ZkUnitsAndGuidesTab.cpp" line="29"/>
        <source>Decimeters</source>
        <translation>Dezimeter</translation>
    </message>
    <message>
        <location filename="../Src/ZkUnitsAndGuidesTab.cpp" line="30"/>
        <source>Decameters</source>
        <translation>Dekameter</translation>
    </message>
    <message>
        <location filename="../Src/ZkUnitsAndGuidesTab.cpp" line="31"/>
        <source>Hectometers</source>
        <translation>Hektometer</translation>
    </message>
    <message>
        <location filename="../Src/ZkUnitsAndGuidesTab.cpp" line="32"/>
        <source>Gigameters</source>
        <translation>Gigameter</translation>
    </message>
    <message>
        <location filename="../Src/ZkUnitsAndGuidesTab.cpp" line="33"/>
        <source>Astronomical Units</source>
        <translation>Astronomische Einheiten</translation>
    </message>
    <message>
        <location filename="../Src/ZkUnitsAndGuidesTab.cpp" line="34"/>
        <source>Light Years</source>
        <translation>Lichtjahre</translation>
    </message>
    <message>
        <location filename="../Src/ZkUnitsAndGuidesTab.cpp" line="35"/>
        <source>Parsecs</source>
        <translation>Parsec</translation>
    </message>
    <message>
        <location filename="../Src/ZkUnitsAndGuidesTab.cpp" line="49"/>
        <source>Units &amp; Guides</source>
        <translation>Einheiten &amp; Hilfslinien</translation>
    </message>
    <message>
        <location filename="../Src/ZkUnitsAndGuidesTab.cpp" line="139"/>
        <source>Insertion Scale</source>
        <translation>Einfügemaßstab</translation>
    </message>
    <message>
        <location filename="../Src/ZkUnitsAndGuidesTab.cpp" line="139"/>
        <source>Default settings when units are set to unitless</source>
        <translation>Vorgaben, wenn keine Einheit festgelegt ist</translation>
    </message>
    <message>
        <location filename="../Src/ZkUnitsAndGuidesTab.cpp" line="137"/>
        <source>Source content units:</source>
        <translation>Einheiten des Quellinhalts:</translation>
    </message>
    <message>
        <location filename="../Src/ZkUnitsAndGuidesTab.cpp" line="138"/>
        <source>Target drawing units:</source>
        <translation>Einheiten der Zielzeichnung:</translation>
    </message>
    <message>
        <location filename="../Src/ZkUnitsAndGuidesTab.cpp" line="148"/>
        <source>3D Objects</source>
        <translation>3D-Objekte</translation>
    </message>
    <message>
        <location filename="../Src/ZkUnitsAndGuidesTab.cpp" line="148"/>
        <source>Isolines on surfaces and meshes</source>
        <translation>Isolinien auf Flächen und Netzen</translation>
    </message>
    <message>
        <location filename="../Src/ZkUnitsAndGuidesTab.cpp" line="145"/>
        <source>in U</source>
        <translation>in U</translation>
    </message>
    <message>
        <location filename="../Src/ZkUnitsAndGuidesTab.cpp" line="146"/>
        <source>in V</source>
        <translation>in V</translation>
    </message>
    <message>
        <location filename="../Src/ZkUnitsAndGuidesTab.cpp" line="155"/>
        <source>Fields</source>
        <translation>Felder</translation>
    </message>
    <message>
        <location filename="../Src/ZkUnitsAndGuidesTab.cpp" line="159"/>
        <source>Display background of fields</source>
        <translation>Hintergrund von Feldern anzeigen</translation>
    </message>
    <message>
        <location filename="../Src/ZkUnitsAndGuidesTab.cpp" line="166"/>
        <source>Drawing Scale</source>
        <translation>Zeichnungsmaßstab</translation>
    </message>
    <message>
        <location filename="../Src/ZkUnitsAndGuidesTab.cpp" line="167"/>
        <source>Default Scales List...</source>
        <translation>Standard-Maßstabsliste...</translation>
    </message>
    <message>
        <location filename="../Src/ZkUnitsAndGuidesTab.cpp" line="171"/>
        <source>Scales for non-template files</source>
        <translation>Maßstäbe für Dateien ohne Vorlage</translation>
    </message>
    <message>
        <location filename="../Src/ZkUnitsAndGuidesTab.cpp" line="183"/>
        <source>Autotrack Settings</source>
        <translation>AutoTrack-Einstellungen</translation>
    </message>
    <message>
        <location filename="../Src/ZkUnitsAndGuidesTab.cpp" line="186"/>
        <source>Display polar tracking vector</source>
        <translation>Polaren Spurvektor anzeigen</translation>
    </message>
    <message>
        <location filename="../Src/ZkUnitsAndGuidesTab.cpp" line="188"/>
        <source>Display full-screen tracking vector</source>
        <translation>Spurvektor über den ganzen Bildschirm anzeigen</translation>
    </message>
    <message>
        <location filename="../Src/ZkUnitsAndGuidesTab.cpp" line="190"/>
        <source>Display AutoTrack tooltip</source>
        <translation>AutoTrack-QuickInfo anzeigen</translation>
    </message>
</context>
<context>
    <name>ZkValueEditorColor</name>
    <message>
        <location filename="../Src/ZkValueEditorColor.cpp" line="36"/>
        <source>Select Color...</source>
        <translation>Farbe wählen...</translation>
    </message>
    <message>
        <location filename="../Src/ZkValueEditorColor.cpp" line="71"/>
        <source> %1,%2,%3</source>
        <translation> %1,%2,%3</translation>
    </message>
</context>
<context>
    <name>ZkValueEditorCrosshair</name>
    <message>
        <location filename="../Src/ZkValueEditorCrosshair.cpp" line="35"/>
        <source>Crosshair lines length</source>
        <translation>Fadenkreuzlänge</translation>
    </message>
    <message>
        <location filename="../Src/ZkValueEditorCrosshair.cpp" line="36"/>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <location filename="../Src/ZkValueEditorCrosshair.cpp" line="37"/>
        <source>full screen</source>
        <translation>ganzer Bildschirm</translation>
    </message>
    <message>
        <location filename="../Src/ZkValueEditorCrosshair.cpp" line="38"/>
        <source>ObjectSnap aperture size</source>
        <translation>Objektfang-Öffnung</translation>
    </message>
    <message>
        <location filename="../Src/ZkValueEditorCrosshair.cpp" line="39"/>
        <location filename="../Src/ZkValueEditorCrosshair.cpp" line="41"/>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <location filename="../Src/ZkValueEditorCrosshair.cpp" line="40"/>
        <source>Pickbox size</source>
        <translation>Größe der Pickbox</translation>
    </message>
    <message>
        <location filename="../Src/ZkValueEditorCrosshair.cpp" line="49"/>
        <source> Automatic (default)</source>
        <translation> Automatisch (Standard)</translation>
    </message>
    <message>
        <location filename="../Src/ZkValueEditorCrosshair.cpp" line="50"/>
        <source> Cyan</source>
        <translation> Cyan</translation>
    </message>
    <message>
        <location filename="../Src/ZkValueEditorCrosshair.cpp" line="51"/>
        <source> Orange</source>
        <translation> Orange</translation>
    </message>
    <message>
        <location filename="../Src/ZkValueEditorCrosshair.cpp" line="52"/>
        <source> Red</source>
        <translation> Rot</translation>
    </message>
    <message>
        <location filename="../Src/ZkValueEditorCrosshair.cpp" line="53"/>
        <source> Lime</source>
        <translation> Hellgrün</translation>
    </message>
    <message>
        <location filename="../Src/ZkValueEditorCrosshair.cpp" line="131"/>
        <source>Crosshair color:</source>
        <translation>Fadenkreuzfarbe:</translation>
    </message>
</context>
<context>
    <name>ZkValueEditorFloat</name>
    <message>
        <location filename="../Src/ZkValueEditorFloat.cpp" line="96"/>
        <source>Please enter a number from %1 to %2.</source>
        <translation>Bitte geben Sie eine Zahl von %1 bis %2 ein.</translation>
    </message>
</context>
<context>
    <name>ZkValueEditorSlider</name>
    <message>
        <location filename="../Src/ZkValueEditorSlider.cpp" line="227"/>
        <source>  %1</source>
        <translation>  %1</translation>
    </message>
    <message>
        <location filename="../Src/ZkValueEditorSlider.cpp" line="248"/>
        <source>%1%2</source>
        <translation>%1%2</translation>
    </message>
</context>
<context>
    <name>ZkValueEditorThemes</name>
    <message>
        <location filename="../Src/ZkValueEditorInterface.cpp" line="39"/>
        <location filename="../Src/ZkValueEditorInterface.cpp" line="54"/>
        <location filename="../Src/ZkValueEditorInterface.cpp" line="63"/>
        <location filename="../Src/ZkValueEditorInterface.cpp" line="68"/>
        <location filename="../Src/ZkValueEditorInterface.cpp" line="74"/>
        <source> Black</source>
        <translation> Schwarz</translation>
    </message>
    <message>
        <location filename="../Src/ZkValueEditorInterface.cpp" line="40"/>
        <location filename="../Src/ZkValueEditorInterface.cpp" line="67"/>
        <location filename="../Src/ZkValueEditorInterface.cpp" line="75"/>
        <source> Charcoal</source>
        <translation> Anthrazit</translation>
    </message>
    <message>
        <location filename="../Src/ZkValueEditorInterface.cpp" line="41"/>
        <location filename="../Src/ZkValueEditorInterface.cpp" line="49"/>
        <location filename="../Src/ZkValueEditorInterface.cpp" line="57"/>
        <location filename="../Src/ZkValueEditorInterface.cpp" line="76"/>
        <source> Vellum</source>
        <translation> Velin</translation>
    </message>
    <message>
        <location filename="../Src/ZkValueEditorInterface.cpp" line="42"/>
        <location filename="../Src/ZkValueEditorInterface.cpp" line="56"/>
        <location filename="../Src/ZkValueEditorInterface.cpp" line="65"/>
        <location filename="../Src/ZkValueEditorInterface.cpp" line="77"/>
        <source> White</source>
        <translation> Weiß</translation>
    </message>
    <message>
        <location filename="../Src/ZkValueEditorInterface.cpp" line="43"/>
        <location filename="../Src/ZkValueEditorInterface.cpp" line="50"/>
        <location filename="../Src/ZkValueEditorInterface.cpp" line="58"/>
        <location filename="../Src/ZkValueEditorInterface.cpp" line="70"/>
        <location filename="../Src/ZkValueEditorInterface.cpp" line="78"/>
        <source> Cream</source>
        <translation> Creme</translation>
    </message>
    <message>
        <location filename="../Src/ZkValueEditorInterface.cpp" line="44"/>
        <source> Slate (default)</source>
        <translation> Schiefer (Vorgabe)</translation>
    </message>
    <message>
        <location filename="../Src/ZkValueEditorInterface.cpp" line="45"/>
        <location filename="../Src/ZkValueEditorInterface.cpp" line="80"/>
        <source> Dark Slate</source>
        <translation> Dunkler Schiefer</translation>
    </message>
    <message>
        <location filename="../Src/ZkValueEditorInterface.cpp" line="46"/>
        <location filename="../Src/ZkValueEditorInterface.cpp" line="81"/>
        <source> Light Slate</source>
        <translation> Heller Schiefer</translation>
    </message>
    <message>
        <location filename="../Src/ZkValueEditorInterface.cpp" line="48"/>
        <source> White (default)</source>
        <translation> Weiß (Vorgabe)</translation>
    </message>
    <message>
        <location filename="../Src/ZkValueEditorInterface.cpp" line="51"/>
        <location filename="../Src/ZkValueEditorInterface.cpp" line="59"/>
        <location filename="../Src/ZkValueEditorInterface.cpp" line="71"/>
        <source> Parchment</source>
        <translation> Pergament</translation>
    </message>
    <message>
        <location filename="../Src/ZkValueEditorInterface.cpp" line="52"/>
        <location filename="../Src/ZkValueEditorInterface.cpp" line="60"/>
        <location filename="../Src/ZkValueEditorInterface.cpp" line="72"/>
        <source> Blueline</source>
        <translation> Blaulinie</translation>
    </message>
    <message>
        <location filename="../Src/ZkValueEditorInterface.cpp" line="53"/>
        <location filename="../Src/ZkValueEditorInterface.cpp" line="61"/>
        <source> Blueprint</source>
        <translation> Blaupause</translation>
    </message>
    <message>
        <location filename="../Src/ZkValueEditorInterface.cpp" line="62"/>
        <source> Gray (default)</source>
        <translation> Grau (Vorgabe)</translation>
    </message>
    <message>
        <location filename="../Src/ZkValueEditorInterface.cpp" line="66"/>
        <source> Vellum (default)</source>
        <translation> Velin (Vorgabe)</translation>
    </message>
    <message>
        <location filename="../Src/ZkValueEditorInterface.cpp" line="69"/>
        <location filename="../Src/ZkValueEditorInterface.cpp" line="79"/>
        <source> Slate</source>
        <translation> Schiefer</translation>
    </message>
    <message>
        <location filename="../Src/ZkValueEditorInterface.cpp" line="95"/>
        <source>Modelspace:</source>
        <translation>Modellbereich:</translation>
    </message>
    <message>
        <location filename="../Src/ZkValueEditorInterface.cpp" line="97"/>
        <source>Paperspace:</source>
        <translation>Papierbereich:</translation>
    </message>
    <message>
        <location filename="../Src/ZkValueEditorInterface.cpp" line="99"/>
        <source>Paperspace Background:</source>
        <translation>Hintergrund Papierbereich:</translation>
    </message>
    <message>
        <location filename="../Src/ZkValueEditorInterface.cpp" line="101"/>
        <source>Block Editor:</source>
        <translation>Blockeditor:</translation>
    </message>
    <message>
        <location filename="../Src/ZkValueEditorInterface.cpp" line="103"/>
        <source>3D Parallel Background:</source>
        <translation>3D-Parallelhintergrund:</translation>
    </message>
    <message>
        <location filename="../Src/ZkValueEditorInterface.cpp" line="105"/>
        <source>3D Top Sky:</source>
        <translation>3D-Himmel oben:</translation>
    </message>
    <message>
        <location filename="../Src/ZkValueEditorInterface.cpp" line="107"/>
        <source>3D Sky Horizon:</source>
        <translation>3D-Himmel Horizont:</translation>
    </message>
    <message>
        <location filename="../Src/ZkValueEditorInterface.cpp" line="109"/>
        <source>3D Ground Origin:</source>
        <translation>3D-Boden Ursprung:</translation>
    </message>
    <message>
        <location filename="../Src/ZkValueEditorInterface.cpp" line="111"/>
        <source>3D Ground Horizon:</source>
        <translation>3D-Boden Horizont:</translation>
    </message>
    <message>
        <location filename="../Src/ZkValueEditorInterface.cpp" line="157"/>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <location filename="../Src/ZkValueEditorInterface.cpp" line="158"/>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <location filename="../Src/ZkValueEditorInterface.cpp" line="161"/>
        <source>Themes:</source>
        <translation>Design:</translation>
    </message>
</context>
<context>
    <name>ZkValueEditorTooltip</name>
    <message>
        <location filename="../Src/ZkValueEditorTooltip.cpp" line="187"/>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <location filename="../Src/ZkValueEditorTooltip.cpp" line="187"/>
        <source>pt</source>
        <translation>pt</translation>
    </message>
    <message>
        <location filename="../Src/ZkValueEditorTooltip.cpp" line="189"/>
        <source>Transparency</source>
        <translation>Transparenz</translation>
    </message>
    <message>
        <location filename="../Src/ZkValueEditorTooltip.cpp" line="189"/>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>ZkValueProxyInternalPathFilter</name>
    <message>
        <location filename="../Src/ZkValueProxyPath.cpp" line="53"/>
        <source>&lt;Internal&gt;</source>
        <translation>&lt;Intern&gt;</translation>
    </message>
    <message>
        <location filename="../Src/ZkValueProxyPath.cpp" line="55"/>
        <source>Empty</source>
        <translation>Leer</translation>
    </message>
</context>
<context>
    <name>ZkValueProxyQNewTemplatePath</name>
    <message>
        <location filename="../Src/ZkValueProxyPath.cpp" line="24"/>
        <source>None</source>
        <translation>Keine</translation>
    </message>
</context>
</TS>
