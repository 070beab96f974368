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
    <name>QObject</name>
    <message>
        <location filename="../Src/ZkValueEditorTooltip.cpp" line="131"/>
        <source>&lt; 4.65</source>
        <translation>&lt; 4,65</translation>
    </message>
    <message>
        <location filename="../Src/ZkValueEditorTooltip.cpp" line="147"/>
        <source>2.34</source>
        <translation>2,34</translation>
    </message>
</context>
<context>
    <name>ZkApplicationTab</name>
    <message>
        <location filename="../Src/ZkApplicationTab.cpp" line="3"/>
        <source>Application</source>
        <translation>Anwendung</translation>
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
    <name>ZkTooltipPreview</name>
    <message>
        <location filename="../Src/ZkValueEditorTooltip.cpp" line="115"/>
        <source>Modelspace</source>
        <translation>Modellbereich</translation>
    </message>
    <message>
        <location filename="../Src/ZkValueEditorTooltip.cpp" line="115"/>
        <source>Paperspace</source>
        <translation>Papierbereich</translation>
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
        <location filename="../Src/ZkValueEditorColor.cpp" line="72"/>
        <source> %1,%2,%3</source>
        <translation> %1,%2,%3</translation>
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
        <location filename="../Src/ZkValueEditorInterface.cpp" line="165"/>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <location filename="../Src/ZkValueEditorInterface.cpp" line="166"/>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <location filename="../Src/ZkValueEditorInterface.cpp" line="169"/>
        <source>Themes:</source>
        <translation>Design:</translation>
    </message>
</context>
<context>
    <name>ZkValueEditorTooltip</name>
    <message>
        <location filename="../Src/ZkValueEditorTooltip.cpp" line="158"/>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <location filename="../Src/ZkValueEditorTooltip.cpp" line="158"/>
        <source>pt</source>
        <translation>pt</translation>
    </message>
    <message>
        <location filename="../Src/ZkValueEditorTooltip.cpp" line="160"/>
        <source>Transparency</source>
        <translation>Transparenz</translation>
    </message>
    <message>
        <location filename="../Src/ZkValueEditorTooltip.cpp" line="160"/>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
</TS>
