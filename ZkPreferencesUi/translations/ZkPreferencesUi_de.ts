<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>QCoreApplication</name>
    <message>
        <location filename="../Src/ZkPreferencesUi.cpp" line="49"/>
        <source>PREFERENCES</source>
        <comment>command local name</comment>
        <translation>EINSTELLUNGEN</translation>
    </message>
    <message>
        <location filename="../Src/ZkPreferencesUi.cpp" line="50"/>
        <source>OPTIONS</source>
        <comment>command local name</comment>
        <translation>OPTIONEN</translation>
    </message>
    <message>
        <location filename="../Src/ZkPreferencesUi.cpp" line="51"/>
        <source>RESETPALETTES</source>
        <comment>command local name</comment>
        <translation>PALETTENZURÜCKSETZEN</translation>
    </message>
</context>
<context>
    <name>ZkApplicationTab</name>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="71"/>
        <source>Customization files (*.cuix)</source>
        <translation>Anpassungsdateien (*.cuix)</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="71"/>
        <source>cuix</source>
        <translation>cuix</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="72"/>
        <source>Log File (*.LOG)|All (*.*)</source>
        <translation>Protokolldatei (*.LOG)|Alle (*.*)</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="72"/>
        <source>log;*</source>
        <translation>log;*</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="73"/>
        <source>Plot Program (*.EXE)|All (*.*)</source>
        <translation>Plotprogramm (*.EXE)|Alle (*.*)</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="73"/>
        <source>exe;*</source>
        <translation>exe;*</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="74"/>
        <source>Help (*.HTML)</source>
        <translation>Hilfe (*.HTML)</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="74"/>
        <source>html</source>
        <translation>html</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="75"/>
        <source>Text Editor (*.EXE)</source>
        <translation>Texteditor (*.EXE)</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="75"/>
        <source>exe</source>
        <translation>exe</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="76"/>
        <source>Font Map (*.FMP)</source>
        <translation>Schriftzuordnung (*.FMP)</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="76"/>
        <source>fmp</source>
        <translation>fmp</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="77"/>
        <source>Autosave File (*.SV$)</source>
        <translation>Datei der automatischen Speicherung (*.SV$)</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="77"/>
        <source>sv$</source>
        <translation>sv$</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="78"/>
        <source>Custom Dict (*.CUS)</source>
        <translation>Benutzerwörterbuch (*.CUS)</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="78"/>
        <source>cus</source>
        <translation>cus</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="79"/>
        <source>Print File (*.PLT)|All (*.*)</source>
        <translation>Druckdatei (*.PLT)|Alle (*.*)</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="79"/>
        <source>plt;*</source>
        <translation>plt;*</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="80"/>
        <location filename="../Src/ZkApplicationTab.cpp" line="83"/>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="81"/>
        <location filename="../Src/ZkApplicationTab.cpp" line="82"/>
        <source>Template File (*.dwt)</source>
        <translation>Vorlagendatei (*.dwt)</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="81"/>
        <location filename="../Src/ZkApplicationTab.cpp" line="82"/>
        <source>dwt</source>
        <translation>dwt</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="83"/>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="136"/>
        <source>Support File Search Path</source>
        <translation>Suchpfad für Support-Dateien</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="137"/>
        <source>Working Support File Search Path</source>
        <translation>Aktueller Suchpfad für Support-Dateien</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="138"/>
        <source>Trusted Locations</source>
        <translation>Vertrauenswürdige Speicherorte</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="139"/>
        <source>Project Files Search Path</source>
        <translation>Suchpfad für Projektdateien</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="140"/>
        <source>Customization Files</source>
        <translation>Anpassungsdateien</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="141"/>
        <source>Main Customization File</source>
        <translation>Hauptanpassungsdatei</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="142"/>
        <source>Command Aliases</source>
        <translation>Befehlsaliase</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="143"/>
        <source>Text Editor, Dictionary, and Font File Names</source>
        <translation>Namen von Texteditor, Wörterbuch und Schriftdateien</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="144"/>
        <source>Custom Dictionary File</source>
        <translation>Benutzerwörterbuch</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="145"/>
        <source>Alternate Font File</source>
        <translation>Ersatzschriftdatei</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="146"/>
        <source>Font Mapping File</source>
        <translation>Schriftzuordnungsdatei</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="147"/>
        <source>Printer Support File Path</source>
        <translation>Pfad für Drucker-Support-Dateien</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="148"/>
        <source>Plot Style Table Search Path</source>
        <translation>Suchpfad für Plotstiltabellen</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="149"/>
        <source>Automatic Save File Location</source>
        <translation>Speicherort für automatisches Speichern</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="150"/>
        <source>Color Book Locations</source>
        <translation>Speicherorte der Farbbücher</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="151"/>
        <source>Template Settings</source>
        <translation>Vorlageneinstellungen</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="152"/>
        <source>Drawing Template File Location</source>
        <translation>Speicherort der Zeichnungsvorlagen</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="153"/>
        <source>Project Template File Location</source>
        <translation>Speicherort der Projektvorlagen</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="154"/>
        <source>Default Template File Name for QNEW</source>
        <translation>Standardvorlagendatei für QNEW</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="155"/>
        <source>Default Template for Layout Creation and Page Setups Overrides</source>
        <translation>Standardvorlage für neue Layouts und Seiteneinrichtungen</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="157"/>
        <source>Log File Location</source>
        <translation>Speicherort der Protokolldatei</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="158"/>
        <source>Texture Maps Search Path</source>
        <translation>Suchpfad für Texturen</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="159"/>
        <source>Web File Search Path</source>
        <translation>Suchpfad für Web-Dateien</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="160"/>
        <source>PDF Import Image Location</source>
        <translation>Speicherort für Bilder aus PDF-Import</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="161"/>
        <source>Xref Compare Backup</source>
        <translation>Sicherung beim XRef-Vergleich</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="162"/>
        <source>Activity Insights Location</source>
        <translation>Speicherort der Aktivitätsanalyse</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="165"/>
        <source>Application</source>
        <translation>Anwendung</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="238"/>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="265"/>
        <source>&amp;Change Path</source>
        <translation>Pfad ä&amp;ndern</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="267"/>
        <source>&amp;Move Item Up</source>
        <translation>Eintrag nach &amp;oben</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="268"/>
        <source>&amp;Move Item Down</source>
        <translation>Eintrag nach &amp;unten</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="270"/>
        <source>&amp;Set as Current</source>
        <translation>Als &amp;aktuell festlegen</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="292"/>
        <source>Reset hidden messages</source>
        <translation>Ausgeblendete Meldungen zurücksetzen</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="294"/>
        <source>Reset Application Options...</source>
        <translation>Programmoptionen zurücksetzen...</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="305"/>
        <source>Secure Path Manager</source>
        <translation>Verwaltung sicherer Pfade</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="439"/>
        <source>Set as Current</source>
        <translation>Als aktuell festlegen</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="602"/>
        <location filename="../Src/ZkApplicationTab.cpp" line="827"/>
        <location filename="../Src/ZkApplicationTab.cpp" line="973"/>
        <source>Zentrik</source>
        <translation>Zentrik</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="603"/>
        <source>No color book directory is specified.
The default color book directory will be used.</source>
        <translation>Es ist kein Farbbuchordner angegeben.
Der Standardordner für Farbbücher wird verwendet.</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="684"/>
        <source>Select a File</source>
        <translation>Datei auswählen</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="828"/>
        <source>The selected file does not contain any initialized layouts. Please select a different file.</source>
        <translation>Die gewählte Datei enthält keine initialisierten Layouts. Bitte wählen Sie eine andere Datei.</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="974"/>
        <source>Path does not exist : </source>
        <translation>Pfad existiert nicht: </translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="974"/>
        <source>

Are you sure you want to use this value ?</source>
        <translation>

Möchten Sie diesen Wert wirklich verwenden?</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="976"/>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="977"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="1066"/>
        <source>Project</source>
        <translation>Projekt</translation>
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
        <location filename="../Src/ZkGeneralTab.cpp" line="3"/>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
</context>
<context>
    <name>ZkLookAndFeelTab</name>
    <message>
        <location filename="../Src/ZkLookAndFeelTab.cpp" line="3"/>
        <source>Look &amp; Feel</source>
        <translation>Darstellung</translation>
    </message>
</context>
<context>
    <name>ZkPreferencesDlg</name>
    <message>
        <location filename="../Src/ZkPreferencesDlg.cpp" line="86"/>
        <source>Application Preferences</source>
        <translation>Programmeinstellungen</translation>
    </message>
    <message>
        <location filename="../Src/ZkPreferencesDlg.cpp" line="130"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../Src/ZkPreferencesDlg.cpp" line="131"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../Src/ZkPreferencesDlg.cpp" line="132"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location filename="../Src/ZkPreferencesDlg.cpp" line="182"/>
        <source>Zentrik</source>
        <translation>Zentrik</translation>
    </message>
    <message>
        <location filename="../Src/ZkPreferencesDlg.cpp" line="141"/>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <location filename="../Src/ZkPreferencesDlg.cpp" line="142"/>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
</context>
<context>
    <name>ZkSearchWidgetBox</name>
    <message>
        <location filename="../Src/ZkSearchWidgetBox.cpp" line="14"/>
        <source>Search</source>
        <translation>Suchen</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../Src/ZkValueEditorColor.cpp" line="72"/>
        <source> %1,%2,%3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZkValueEditorCrosshair</name>
    <message>
        <location filename="../Src/ZkValueEditorCrosshair.cpp" line="35"/>
        <source>Crosshair lines length</source>
        <translation>Länge der Fadenkreuzlinien</translation>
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
        <location filename="../Src/ZkValueEditorCrosshair.cpp" line="129"/>
        <source>Crosshair color:</source>
        <translation>Fadenkreuzfarbe:</translation>
    </message>
</context>
<context>
    <name>ZkValueEditorFloat</name>
    <message>
        <location filename="../Src/ZkValueEditorFloat.cpp" line="71"/>
        <source>Please enter a number from %1 to %2.</source>
        <translation>Bitte geben Sie eine Zahl von %1 bis %2 ein.</translation>
    </message>
</context>
<context>
    <name>ZkValueEditorSlider</name>
    <message>
        <location filename="../Src/ZkValueEditorSlider.cpp" line="202"/>
        <source>  %1</source>
        <translation>  %1</translation>
    </message>
    <message>
        <location filename="../Src/ZkValueEditorSlider.cpp" line="223"/>
        <source>%1%2</source>
        <translation>%1%2</translation>
    </message>
</context>
<context>
    <name>ZkValueProxyInternalPathFilter</name>
    <message>
        <location filename="../Src/ZkValueProxyPath.cpp" line="49"/>
        <source>&lt;Internal&gt;</source>
        <translation>&lt;Intern&gt;</translation>
    </message>
    <message>
        <location filename="../Src/ZkValueProxyPath.cpp" line="51"/>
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
