<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Commands</name>
    <message>
        <source>Replace the keys of %1 with the standard layout?</source>
        <translation>Remplacer les touches de %1 par la disposition standard ?</translation>
    </message>
    <message>
        <source>Replace the settings of %1 with the game&apos;s own values? The keys stay as they are.</source>
        <translation>Remplacer les réglages de %1 par les valeurs du jeu ? Les touches restent inchangées.</translation>
    </message>
    <message>
        <source>Most lines of &quot;%1&quot; are no command %2 knows: it may not be a config.

Import it anyway?</source>
        <translation>La plupart des lignes de « %1 » ne sont pas des commandes que %2 connaît : ce n&apos;est peut-être pas une config.

L&apos;importer quand même ?</translation>
    </message>
</context>
<context>
    <name>ConfigEditor</name>
    <message>
        <source> Config-Editor: </source>
        <translation> Éditeur de config : </translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>Fichier :</translation>
    </message>
</context>
<context>
    <name>ConfigPreview</name>
    <message>
        <source>Save As...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Config Preview</source>
        <translation>Aperçu de la config</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Overwrite File.</source>
        <translation>Écraser le fichier</translation>
    </message>
    <message>
        <source>Do you wish to overwrite the file?</source>
        <translation>Voulez-vous écraser le fichier ?</translation>
    </message>
    <message>
        <source>Can&apos;t Apply settings to itself</source>
        <translation>Impossible d&apos;appliquer les réglages à eux-mêmes</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>Réinitialiser les réglages</translation>
    </message>
    <message>
        <source>Reset to Default settings for:</source>
        <translation>Réinitialiser les réglages de :</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Apply to all</source>
        <translation>Appliquer à un autre jeu</translation>
    </message>
    <message>
        <source>Apply the settings for</source>
        <translation>Appliquer les réglages de</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>à :</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Save as Default</source>
        <translation>Enregistrer par défaut</translation>
    </message>
    <message>
        <source>Save settings for:</source>
        <translation>Réglages de :</translation>
    </message>
    <message>
        <source>as default.</source>
        <translation>par défaut.</translation>
    </message>
    <message>
        <source>Load Default Settings</source>
        <translation>Charger les réglages par défaut</translation>
    </message>
    <message>
        <source>Remove Default Settings</source>
        <translation>Supprimer les réglages par défaut</translation>
    </message>
    <message>
        <source>Load Default config-files for:</source>
        <translation>Charger les configs par défaut :</translation>
    </message>
    <message>
        <source>Remove Default config-files for:</source>
        <translation>Supprimer les configs par défaut :</translation>
    </message>
    <message>
        <source>Load settings</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Remove Files</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... et %1 de plus.</translation>
    </message>
    <message>
        <source>Some saved defaults in &quot;%1&quot; could not be loaded:
</source>
        <translation>Certains réglages par défaut de « %1 » n&apos;ont pas pu être chargés :
</translation>
    </message>
    <message>
        <source>The defaults of %1 could not be saved in &quot;%2&quot;.
</source>
        <translation>Les valeurs par défaut de %1 n&apos;ont pas pu être enregistrées dans « %2 ».
</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Save Config as...</source>
        <translation>Enregistrer la config sous...</translation>
    </message>
    <message>
        <source>Config file (*.CFG)</source>
        <translation>Fichier de config (*.CFG)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>Choose a Game Folder</source>
        <translation>Choisir le dossier du jeu</translation>
    </message>
    <message>
        <source>Import Config</source>
        <translation>Importer une config</translation>
    </message>
</context>
<context>
    <name>FileProblem</name>
    <message>
        <source>saved</source>
        <translation>enregistré</translation>
    </message>
    <message>
        <source>imported</source>
        <translation>importé</translation>
    </message>
    <message>
        <source>read</source>
        <translation>lu</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be %2.</source>
        <translation>Le fichier « %1 » n&apos;a pas pu être %2.</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>supprimé</translation>
    </message>
    <message>
        <source>restored</source>
        <translation>restauré</translation>
    </message>
</context>
<context>
    <name>FirstStart</name>
    <message>
        <source>No saved defaults were found for any game.

Start with each game&apos;s own settings and the standard keys on all four pages, or with empty pages?</source>
        <translation>Aucun réglage par défaut enregistré n&apos;a été trouvé.

Commencer avec les réglages propres à chaque jeu et les touches standard sur les quatre pages, ou avec des pages vides ?</translation>
    </message>
    <message>
        <source>Game&apos;s Own Settings</source>
        <translation>Réglages des jeux</translation>
    </message>
    <message>
        <source>Empty Pages</source>
        <translation>Pages vides</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>&quot;%1&quot; was imported into the %2 page.

</source>
        <translation>« %1 » a été importé dans la page de %2.

</translation>
    </message>
    <message>
        <source>Settings taken: %1
Keys taken: %2
Lines added to the alias text: %3</source>
        <translation>Réglages repris : %1
Touches reprises : %2
Lignes ajoutées au texte des alias : %3</translation>
    </message>
    <message>
        <source>
Of them kept as comments, as they would undo the page: %1</source>
        <translation>
Dont conservées en commentaire, car elles annuleraient la page : %1</translation>
    </message>
    <message>
        <source>
The config clears the game&apos;s binds first (unbindall), as the file did.</source>
        <translation>
La config efface d&apos;abord les binds du jeu (unbindall), comme le fichier.</translation>
    </message>
    <message>
        <source>
The file&apos;s own alias text was taken back as it was.</source>
        <translation>
Le texte d&apos;alias propre au fichier a été repris tel quel.</translation>
    </message>
    <message>
        <source>
The file was read as UTF-16 text.</source>
        <translation>
Le fichier a été lu comme texte UTF-16.</translation>
    </message>
</context>
<context>
    <name>KeyCapture</name>
    <message>
        <source>%1 is not in the key list.</source>
        <translation>%1 n&apos;est pas dans la liste des touches.</translation>
    </message>
    <message>
        <source>That key</source>
        <translation>Cette touche</translation>
    </message>
    <message>
        <source>Press the key or mouse button for %1. Esc cancels.</source>
        <translation>Appuyez sur la touche ou le bouton de souris pour « %1 ». Échap annule.</translation>
    </message>
    <message>
        <source>That mouse button</source>
        <translation>Ce bouton de souris</translation>
    </message>
    <message>
        <source>A sideways wheel turn</source>
        <translation>Un mouvement latéral de la molette</translation>
    </message>
    <message>
        <source>Press a Key...</source>
        <translation>Appuyer sur une touche...</translation>
    </message>
    <message>
        <source>Press a Key</source>
        <translation>Appuyer sur une touche</translation>
    </message>
    <message>
        <source>Ctrl+K or right-click, Press a Key...: bind the key or button you press</source>
        <translation>Ctrl+K ou clic droit, Appuyer sur une touche... : assigner la touche ou le bouton pressé</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be bound in %2.</source>
        <translation>« %1 » ne peut pas être assignée dans %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already bound to %2.
</source>
        <translation>« %1 » est déjà assignée à %2.
</translation>
    </message>
    <message>
        <source>&amp;Swap</source>
        <translation>&amp;Échanger</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Remplacer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>Swap: %1 gets %2, the key %3 has now</source>
        <translation>Échanger : %1 reçoit %2, la touche actuelle de %3</translation>
    </message>
    <message>
        <source>Swap: %1 gets (none), as %2 has no key now</source>
        <translation>Échanger : %1 reçoit (aucune), car %2 n&apos;a pas de touche</translation>
    </message>
    <message>
        <source>.
</source>
        <translation>.
</translation>
    </message>
    <message>
        <source>; the others get (none).
</source>
        <translation> ; les autres reçoivent (aucune).
</translation>
    </message>
    <message>
        <source>Replace: %1 %2 (none).</source>
        <translation>Remplacer : %1 %2 (aucune).</translation>
    </message>
    <message>
        <source>gets</source>
        <translation>reçoit</translation>
    </message>
    <message>
        <source>get</source>
        <translation>reçoivent</translation>
    </message>
</context>
<context>
    <name>KeyboardMap</name>
    <message>
        <source>Strafe left</source>
        <translation>Pas à gauche</translation>
    </message>
    <message>
        <source>Strafe right</source>
        <translation>Pas à droite</translation>
    </message>
    <message>
        <source>Attack 2</source>
        <translation>Attaque 2</translation>
    </message>
    <message>
        <source>Screen shot</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>No game binds this key.</source>
        <translation>Aucun jeu n&apos;utilise cette touche.</translation>
    </message>
    <message>
        <source>%1 cannot bind this key.</source>
        <translation>%1 ne peut pas utiliser cette touche.</translation>
    </message>
    <message>
        <source>Not bound</source>
        <translation>Non assignée</translation>
    </message>
    <message>
        <source>Bound twice: %1 keeps only the last bind of %2.</source>
        <translation>Assignée deux fois : %1 ne garde que le dernier bind de %2.</translation>
    </message>
    <message>
        <source>%1 cannot bind</source>
        <translation>%1 ne peut pas</translation>
    </message>
    <message>
        <source>Bound twice</source>
        <translation>Assignée deux fois</translation>
    </message>
    <message>
        <source>Click a key to bind it; rest the pointer on a key for its commands.</source>
        <translation>Cliquez sur une touche pour l&apos;assigner ; survolez-la pour voir ses commandes.</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Enregistrer l&apos;image...</translation>
    </message>
    <message>
        <source>%1 binds:</source>
        <translation>%1 assigne :</translation>
    </message>
    <message>
        <source>Swap: %1 gets %2, the key %3 has now.
Replace: %1 gets (none).</source>
        <translation>Échanger : %1 reçoit %2, la touche actuelle de %3.
Remplacer : %1 reçoit (aucune).</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1.</source>
        <translation>L&apos;image n&apos;a pas pu être enregistrée dans %1.</translation>
    </message>
    <message>
        <source>Keyboard Map</source>
        <translation>Carte du clavier</translation>
    </message>
</context>
<context>
    <name>Lists</name>
    <message>
        <source>00 - White</source>
        <translation>00 - Blanc</translation>
    </message>
    <message>
        <source>01 - Brown</source>
        <translation>01 - Marron</translation>
    </message>
    <message>
        <source>02 - Bright Blue</source>
        <translation>02 - Bleu clair</translation>
    </message>
    <message>
        <source>03 - Green</source>
        <translation>03 - Vert</translation>
    </message>
    <message>
        <source>04 - Red</source>
        <translation>04 - Rouge</translation>
    </message>
    <message>
        <source>05 - Moss Green</source>
        <translation>05 - Vert mousse</translation>
    </message>
    <message>
        <source>06 - Gold yellow</source>
        <translation>06 - Jaune d&apos;or</translation>
    </message>
    <message>
        <source>07 - White-Pink</source>
        <translation>07 - Blanc rosé</translation>
    </message>
    <message>
        <source>08 - Bright Purple</source>
        <translation>08 - Violet clair</translation>
    </message>
    <message>
        <source>09 - Dark Purple</source>
        <translation>09 - Violet foncé</translation>
    </message>
    <message>
        <source>10 - White-Pink</source>
        <translation>10 - Blanc rosé</translation>
    </message>
    <message>
        <source>11 - Emerald green</source>
        <translation>11 - Vert émeraude</translation>
    </message>
    <message>
        <source>12 - Yellow</source>
        <translation>12 - Jaune</translation>
    </message>
    <message>
        <source>13 - Blue</source>
        <translation>13 - Bleu</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droitier</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gaucher</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centré</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucune)</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Croix</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Select what game to create a config-file for</source>
        <translation>Choisissez le jeu pour lequel créer une config</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Open File</source>
        <translation>&amp;Ouvrir un fichier</translation>
    </message>
    <message>
        <source>&amp;Save as Default</source>
        <translation>Enregistrer par &amp;défaut</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Import Config...</source>
        <translation>&amp;Importer une config...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Apply to All</source>
        <translation>&amp;Appliquer à un autre jeu</translation>
    </message>
    <message>
        <source>&amp;Reset Settings</source>
        <translation>&amp;Réinitialiser les réglages</translation>
    </message>
    <message>
        <source>&amp;Load default settings</source>
        <translation>&amp;Charger les réglages par défaut</translation>
    </message>
    <message>
        <source>R&amp;emove default config</source>
        <translation>&amp;Supprimer la config par défaut</translation>
    </message>
    <message>
        <source>Use &amp;Standard Keys</source>
        <translation>Touches &amp;standard</translation>
    </message>
    <message>
        <source>Use &amp;Game&apos;s Own Settings</source>
        <translation>Réglages du &amp;jeu</translation>
    </message>
    <message>
        <source>Leave &amp;Out the Game&apos;s Own Values</source>
        <translation>&amp;Omettre les valeurs du jeu</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Config &amp;Preview</source>
        <translation>&amp;Aperçu de la config</translation>
    </message>
    <message>
        <source>Loading Complete. Standby...</source>
        <translation>Chargement terminé. Patientez...</translation>
    </message>
    <message>
        <source>Save to &amp;Game...</source>
        <translation>Enregistrer dans le &amp;jeu...</translation>
    </message>
    <message>
        <source>&amp;Restore Backup...</source>
        <translation>&amp;Restaurer une sauvegarde...</translation>
    </message>
    <message>
        <source>Keyboard &amp;Map</source>
        <translation>&amp;Carte du clavier</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>You can&apos;t use the same key twice</source>
        <translation>Une touche ne peut pas être utilisée deux fois</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Attack:</source>
        <translation>Attaquer :</translation>
    </message>
    <message>
        <source>Change weapon:</source>
        <translation>Changer d&apos;arme :</translation>
    </message>
    <message>
        <source>Jump/Swim up:</source>
        <translation>Sauter/Monter :</translation>
    </message>
    <message>
        <source>Walk forward:</source>
        <translation>Avancer :</translation>
    </message>
    <message>
        <source>Backspeed:</source>
        <translation>Reculer :</translation>
    </message>
    <message>
        <source>Turn Left:</source>
        <translation>Tourner à g. :</translation>
    </message>
    <message>
        <source>Turn Right:</source>
        <translation>Tourner à d. :</translation>
    </message>
    <message>
        <source>Run:</source>
        <translation>Courir :</translation>
    </message>
    <message>
        <source>Step Left:</source>
        <translation>Pas à gauche :</translation>
    </message>
    <message>
        <source>Step Right</source>
        <translation>Pas à droite</translation>
    </message>
    <message>
        <source>Sidestep:</source>
        <translation>Pas de côté :</translation>
    </message>
    <message>
        <source>Look up:</source>
        <translation>Regarder en haut :</translation>
    </message>
    <message>
        <source>Look down:</source>
        <translation>Regarder en bas :</translation>
    </message>
    <message>
        <source>Center view:</source>
        <translation>Centrer la vue :</translation>
    </message>
    <message>
        <source>Mouse look:</source>
        <translation>Vue souris :</translation>
    </message>
    <message>
        <source>Keyboard look:</source>
        <translation>Vue clavier :</translation>
    </message>
    <message>
        <source>Swim up:</source>
        <translation>Nager en haut :</translation>
    </message>
    <message>
        <source>Swim down:</source>
        <translation>Nager en bas :</translation>
    </message>
    <message>
        <source>Show scores:</source>
        <translation>Scores :</translation>
    </message>
    <message>
        <source>Send message:</source>
        <translation>Message :</translation>
    </message>
    <message>
        <source>Team message:</source>
        <translation>Message équipe :</translation>
    </message>
    <message>
        <source>Hostname:</source>
        <translation>Serveur :</translation>
    </message>
    <message>
        <source>Your Name:</source>
        <translation>Votre nom :</translation>
    </message>
    <message>
        <source>Shirt Color:</source>
        <translation>Haut :</translation>
    </message>
    <message>
        <source>Pants Color:</source>
        <translation>Pantalon :</translation>
    </message>
    <message>
        <source>Allways run</source>
        <translation>Toujours courir</translation>
    </message>
    <message>
        <source>Invert mouse</source>
        <translation>Inverser souris</translation>
    </message>
    <message>
        <source>Lookspring</source>
        <translation>Lookspring</translation>
    </message>
    <message>
        <source>Lookstrafe</source>
        <translation>Lookstrafe</translation>
    </message>
    <message>
        <source>Crosshair</source>
        <translation>Réticule</translation>
    </message>
    <message>
        <source>Mouse Look</source>
        <translation>Vue souris</translation>
    </message>
    <message>
        <source>Screen Size:</source>
        <translation>Taille écran :</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Luminosité :</translation>
    </message>
    <message>
        <source>Mouse speed:</source>
        <translation>Vitesse souris :</translation>
    </message>
    <message>
        <source>Cd Music volume:</source>
        <translation>Volume CD :</translation>
    </message>
    <message>
        <source>Sound volume:</source>
        <translation>Volume son :</translation>
    </message>
    <message>
        <source>Next weapon:</source>
        <translation>Arme suivante :</translation>
    </message>
    <message>
        <source>Forward walk:</source>
        <translation>Avancer :</translation>
    </message>
    <message>
        <source>Backpedal:</source>
        <translation>Reculer :</translation>
    </message>
    <message>
        <source>Step Right:</source>
        <translation>Pas à droite :</translation>
    </message>
    <message>
        <source>Up/Jump:</source>
        <translation>Haut/Sauter :</translation>
    </message>
    <message>
        <source>Down/Crouch:</source>
        <translation>Bas/S&apos;accroupir :</translation>
    </message>
    <message>
        <source>Inventory:</source>
        <translation>Inventaire :</translation>
    </message>
    <message>
        <source>Use item:</source>
        <translation>Utiliser objet :</translation>
    </message>
    <message>
        <source>Drop item:</source>
        <translation>Lâcher objet :</translation>
    </message>
    <message>
        <source>Previous item:</source>
        <translation>Objet précédent :</translation>
    </message>
    <message>
        <source>Next item:</source>
        <translation>Objet suivant :</translation>
    </message>
    <message>
        <source>Help Computer:</source>
        <translation>Ordinateur :</translation>
    </message>
    <message>
        <source>Send Message:</source>
        <translation>Message :</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modèle :</translation>
    </message>
    <message>
        <source>Skin:</source>
        <translation>Skin :</translation>
    </message>
    <message>
        <source>Handness:</source>
        <translation>Main :</translation>
    </message>
    <message>
        <source>Crosshair:</source>
        <translation>Réticule :</translation>
    </message>
    <message>
        <source>Free look</source>
        <translation>Vue libre</translation>
    </message>
    <message>
        <source>Cd music</source>
        <translation>Musique CD</translation>
    </message>
    <message>
        <source>Use Joystick</source>
        <translation>Utiliser joystick</translation>
    </message>
    <message>
        <source>Effects volume:</source>
        <translation>Volume effets :</translation>
    </message>
    <message>
        <source>Server List:</source>
        <translation>Serveurs :</translation>
    </message>
    <message>
        <source>Move forward:</source>
        <translation>Avancer :</translation>
    </message>
    <message>
        <source>Move back:</source>
        <translation>Reculer :</translation>
    </message>
    <message>
        <source>Move left (strafe):</source>
        <translation>Gauche (strafe) :</translation>
    </message>
    <message>
        <source>Move right (strafe):</source>
        <translation>Droite (strafe) :</translation>
    </message>
    <message>
        <source>Jump:</source>
        <translation>Sauter :</translation>
    </message>
    <message>
        <source>Duck:</source>
        <translation>S&apos;accroupir :</translation>
    </message>
    <message>
        <source>Look ahead:</source>
        <translation>Regarder devant :</translation>
    </message>
    <message>
        <source>Strafe modifier:</source>
        <translation>Touche strafe :</translation>
    </message>
    <message>
        <source>Primary attack:</source>
        <translation>Tir principal :</translation>
    </message>
    <message>
        <source>Secondary attack:</source>
        <translation>Tir secondaire :</translation>
    </message>
    <message>
        <source>Reload weapon:</source>
        <translation>Recharger :</translation>
    </message>
    <message>
        <source>Walk:</source>
        <translation>Marcher :</translation>
    </message>
    <message>
        <source>Flashlight:</source>
        <translation>Lampe torche :</translation>
    </message>
    <message>
        <source>Spray logo:</source>
        <translation>Graffiti :</translation>
    </message>
    <message>
        <source>Weapon Cat.  1:</source>
        <translation>Cat. d&apos;arme 1 :</translation>
    </message>
    <message>
        <source>Weapon Cat.  2:</source>
        <translation>Cat. d&apos;arme 2 :</translation>
    </message>
    <message>
        <source>Weapon Cat.  3:</source>
        <translation>Cat. d&apos;arme 3 :</translation>
    </message>
    <message>
        <source>Weapon Cat.  4:</source>
        <translation>Cat. d&apos;arme 4 :</translation>
    </message>
    <message>
        <source>Weapon Cat.  5:</source>
        <translation>Cat. d&apos;arme 5 :</translation>
    </message>
    <message>
        <source>Previous weapon:</source>
        <translation>Arme précédente :</translation>
    </message>
    <message>
        <source>Last weapon:</source>
        <translation>Dernière arme :</translation>
    </message>
    <message>
        <source>Display scores:</source>
        <translation>Scores :</translation>
    </message>
    <message>
        <source>Chat:</source>
        <translation>Chat :</translation>
    </message>
    <message>
        <source>Take screen shot:</source>
        <translation>Capture d&apos;écran :</translation>
    </message>
    <message>
        <source>Quick save:</source>
        <translation>Sauv. rapide :</translation>
    </message>
    <message>
        <source>Quick load:</source>
        <translation>Charg. rapide :</translation>
    </message>
    <message>
        <source>Pause Game:</source>
        <translation>Pause :</translation>
    </message>
    <message>
        <source>Quit Game:</source>
        <translation>Quitter :</translation>
    </message>
    <message>
        <source>Player Name:</source>
        <translation>Nom du joueur :</translation>
    </message>
    <message>
        <source>Multiplayer decal limit:</source>
        <translation>Limite de decals :</translation>
    </message>
    <message>
        <source>Player model:</source>
        <translation>Modèle du joueur :</translation>
    </message>
    <message>
        <source>Reverse mouse</source>
        <translation>Inverser souris</translation>
    </message>
    <message>
        <source>Mouse look</source>
        <translation>Vue souris</translation>
    </message>
    <message>
        <source>Look spring</source>
        <translation>Lookspring</translation>
    </message>
    <message>
        <source>Look strafe</source>
        <translation>Lookstrafe</translation>
    </message>
    <message>
        <source>Mouse filter</source>
        <translation>Filtre souris</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>Joystick</translation>
    </message>
    <message>
        <source>Joystick look</source>
        <translation>Vue joystick</translation>
    </message>
    <message>
        <source>Autoaim</source>
        <translation>Visée auto</translation>
    </message>
    <message>
        <source>Mouse sensitivity:</source>
        <translation>Sensibilité souris :</translation>
    </message>
    <message>
        <source>Loook Up:</source>
        <translation>Regarder en haut :</translation>
    </message>
    <message>
        <source>Look Down:</source>
        <translation>Regarder en bas :</translation>
    </message>
    <message>
        <source>Center View:</source>
        <translation>Centrer la vue :</translation>
    </message>
    <message>
        <source>Zoom View:</source>
        <translation>Zoom :</translation>
    </message>
    <message>
        <source>Run / Walk:</source>
        <translation>Courir/Marcher :</translation>
    </message>
    <message>
        <source>Walk Forward:</source>
        <translation>Avancer :</translation>
    </message>
    <message>
        <source>Up / Jump:</source>
        <translation>Haut/Sauter :</translation>
    </message>
    <message>
        <source>Down / Crouch:</source>
        <translation>Bas/S&apos;accroupir :</translation>
    </message>
    <message>
        <source>Sidestep / Turn:</source>
        <translation>Pas de côté :</translation>
    </message>
    <message>
        <source>Next Weapon:</source>
        <translation>Arme suivante :</translation>
    </message>
    <message>
        <source>Prev. Weapon:</source>
        <translation>Arme préc. :</translation>
    </message>
    <message>
        <source>Show Scores:</source>
        <translation>Scores :</translation>
    </message>
    <message>
        <source>Use Item:</source>
        <translation>Utiliser objet :</translation>
    </message>
    <message>
        <source>Gesture:</source>
        <translation>Geste :</translation>
    </message>
    <message>
        <source>Chat -Team:</source>
        <translation>Chat – équipe :</translation>
    </message>
    <message>
        <source>Chat -Target:</source>
        <translation>Chat – cible :</translation>
    </message>
    <message>
        <source>Chat -Attacker:</source>
        <translation>Chat – attaquant :</translation>
    </message>
    <message>
        <source>Gauntlet:</source>
        <translation>Gantelet :</translation>
    </message>
    <message>
        <source>Machinegun:</source>
        <translation>Mitrailleuse :</translation>
    </message>
    <message>
        <source>Shotgun:</source>
        <translation>Fusil à pompe :</translation>
    </message>
    <message>
        <source>Grenade L.</source>
        <translation>Lance-grenades</translation>
    </message>
    <message>
        <source>Rocket L.</source>
        <translation>Lance-roquettes</translation>
    </message>
    <message>
        <source>Lightning:</source>
        <translation>Lightning Gun :</translation>
    </message>
    <message>
        <source>Railgun:</source>
        <translation>Railgun :</translation>
    </message>
    <message>
        <source>Plasma Gun:</source>
        <translation>Fusil plasma :</translation>
    </message>
    <message>
        <source>BFG:</source>
        <translation>BFG :</translation>
    </message>
    <message>
        <source>Grappling Hook:</source>
        <translation>Grappin :</translation>
    </message>
    <message>
        <source>Player Model:</source>
        <translation>Modèle du joueur :</translation>
    </message>
    <message>
        <source>Smooth Mouse</source>
        <translation>Lissage souris</translation>
    </message>
    <message>
        <source>Invert Mouse</source>
        <translation>Inverser souris</translation>
    </message>
    <message>
        <source>Autoswitch weapons</source>
        <translation>Changement d&apos;arme auto</translation>
    </message>
    <message>
        <source>Handicap:</source>
        <translation>Handicap :</translation>
    </message>
    <message>
        <source>Joystick treshold:</source>
        <translation>Seuil du joystick :</translation>
    </message>
    <message>
        <source> Controls: </source>
        <translation> Commandes : </translation>
    </message>
    <message>
        <source> Multiplayer: </source>
        <translation> Multijoueur : </translation>
    </message>
    <message>
        <source> Options: </source>
        <translation> Options : </translation>
    </message>
    <message>
        <source> Alias: </source>
        <translation> Alias : </translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Multiplay</source>
        <translation>Multi</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source> Multiplay: </source>
        <translation> Multijoueur : </translation>
    </message>
    <message>
        <source> Misc: </source>
        <translation> Divers : </translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Divers</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
</context>
<context>
    <name>SaveAs</name>
    <message>
        <source>The file &quot;%1&quot; already exists.
Do you wish to overwrite the file?</source>
        <translation>Le fichier « %1 » existe déjà.
Voulez-vous l&apos;écraser ?</translation>
    </message>
</context>
<context>
    <name>SaveToGame</name>
    <message>
        <source>Quake runs autoexec.cfg at every start, after config.cfg (through quake.rc: the original engine, QuakeSpasm, vkQuake, Ironwail, DarkPlaces).</source>
        <translation>Quake exécute autoexec.cfg à chaque démarrage, après config.cfg (via quake.rc : moteur d&apos;origine, QuakeSpasm, vkQuake, Ironwail, DarkPlaces).</translation>
    </message>
    <message>
        <source>Quake II runs autoexec.cfg at every start, after config.cfg (the original engine from the game&apos;s own baseq2 only; Yamagi Quake II and Q2PRO also from their own folder).</source>
        <translation>Quake II exécute autoexec.cfg à chaque démarrage, après config.cfg (le moteur d&apos;origine seulement depuis le baseq2 du jeu ; Yamagi Quake II et Q2PRO aussi depuis leur propre dossier).</translation>
    </message>
    <message>
        <source>Half-Life runs autoexec.cfg at every start, after config.cfg (through valve.rc: Steam&apos;s engine and Xash3D).</source>
        <translation>Half-Life exécute autoexec.cfg à chaque démarrage, après config.cfg (via valve.rc : moteur de Steam et Xash3D).</translation>
    </message>
    <message>
        <source>Quake III Arena runs autoexec.cfg at every start, after q3config.cfg (the original engine and ioquake3).</source>
        <translation>Quake III Arena exécute autoexec.cfg à chaque démarrage, après q3config.cfg (moteur d&apos;origine et ioquake3).</translation>
    </message>
    <message>
        <source>  (game files)</source>
        <translation>  (fichiers du jeu)</translation>
    </message>
    <message>
        <source>Saved into before: %1</source>
        <translation>Utilisé précédemment : %1</translation>
    </message>
    <message>
        <source>

The file it replaced was kept as:
%1</source>
        <translation>

Le fichier remplacé a été conservé sous :
%1</translation>
    </message>
    <message>
        <source>

Older backups deleted (the %1 newest are kept):
%2</source>
        <translation>

Anciennes sauvegardes supprimées (les %1 plus récentes sont conservées) :
%2</translation>
    </message>
    <message>
        <source>Save to Game</source>
        <translation>Enregistrer dans le jeu</translation>
    </message>
    <message>
        <source>Folders of %1 found on this computer:</source>
        <translation>Dossiers de %1 trouvés sur cet ordinateur :</translation>
    </message>
    <message>
        <source>No folder of %1 was found: choose one.</source>
        <translation>Aucun dossier de %1 trouvé : choisissez-en un.</translation>
    </message>
    <message>
        <source>&amp;Other Folder...</source>
        <translation>&amp;Autre dossier...</translation>
    </message>
    <message>
        <source>&amp;%1, the file the game runs by itself at start</source>
        <translation>&amp;%1, le fichier que le jeu exécute seul au démarrage</translation>
    </message>
    <message>
        <source>A&amp;nother name:</source>
        <translation>Autre &amp;nom :</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The game does not run %1 by itself. Add this line to %2, or type it in the game&apos;s console: %3</source>
        <translation>Le jeu n&apos;exécute pas %1 de lui-même. Ajoutez cette ligne à %2 ou tapez-la dans la console du jeu : %3</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>Choisi : %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file name: type a name without a folder, colon or quotes.</source>
        <translation>« %1 » n&apos;est pas un nom de fichier : tapez un nom sans dossier, deux-points ni guillemets.</translation>
    </message>
    <message>
        <source>%1 writes %2 itself when it quits, over what is saved here. Save anyway?</source>
        <translation>%1 écrit lui-même %2 en quittant, par-dessus ce qui est enregistré ici. Enregistrer quand même ?</translation>
    </message>
    <message>
        <source>
Nothing in the folder was changed.</source>
        <translation>
Rien n&apos;a été modifié dans le dossier.</translation>
    </message>
    <message>
        <source>The %1 config was saved as:
%2</source>
        <translation>La config de %1 a été enregistrée sous :
%2</translation>
    </message>
    <message>
        <source>

Add this line to %1, or type it in the game&apos;s console:
%2</source>
        <translation>

Ajoutez cette ligne à %1 ou tapez-la dans la console du jeu :
%2</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <translation>Restaurer une sauvegarde</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>&amp;Dossier :</translation>
    </message>
    <message>
        <source>F&amp;ile:</source>
        <translation>&amp;Fichier :</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Enregistrée</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>No backups of %1 in this folder.</source>
        <translation>Aucune sauvegarde de %1 dans ce dossier.</translation>
    </message>
    <message>
        <source>The text of the backup selected:</source>
        <translation>Texte de la sauvegarde choisie :</translation>
    </message>
    <message>
        <source>Put the backup of %1 back as %2?
The current %2 is kept as a backup first.</source>
        <translation>Remettre la sauvegarde du %1 en tant que %2 ?
Le %2 actuel est d&apos;abord sauvegardé.</translation>
    </message>
    <message>
        <source>%1 was restored from the backup of %2.</source>
        <translation>%1 a été restauré depuis la sauvegarde du %2.</translation>
    </message>
</context>
<context>
    <name>Snippets</name>
    <message>
        <source>Zoom toggle on Z (field of view 40, back to 90)</source>
        <translation>Zoom activé/désactivé avec Z (champ de vision 40, retour à 90)</translation>
    </message>
    <message>
        <source>Crosshair on and off with C</source>
        <translation>Réticule activé/désactivé avec C</translation>
    </message>
    <message>
        <source>Quick say: F7 to everyone, F8 to your team</source>
        <translation>Message rapide : F7 à tous, F8 à l&apos;équipe</translation>
    </message>
    <message>
        <source>Rocket jump while R is held (rocket launcher in hand)</source>
        <translation>Rocket jump tant que R est enfoncé (lance-roquettes en main)</translation>
    </message>
    <message>
        <source>Quick say: F8 to everyone, F9 to your team</source>
        <translation>Message rapide : F8 à tous, F9 à l&apos;équipe</translation>
    </message>
    <message>
        <source>Duck jump while X is held</source>
        <translation>Saut accroupi tant que X est enfoncé</translation>
    </message>
    <message>
        <source>Zoom toggle on Z</source>
        <translation>Zoom activé/désactivé avec Z</translation>
    </message>
    <message>
        <source>Rocket jump on R: look down, jump and fire (rocket launcher in hand)</source>
        <translation>Rocket jump sur R : regarder en bas, sauter et tirer (lance-roquettes en main)</translation>
    </message>
    <message>
        <source>Insert Snippet</source>
        <translation>Insérer un extrait</translation>
    </message>
    <message>
        <source>Demo recording: F11 starts (demos/mydemo.dm2), F12 stops</source>
        <translation>Enregistrement de démo : F11 démarre (demos/mydemo.dm2), F12 arrête</translation>
    </message>
    <message>
        <source>Demo recording: F11 starts (mydemo.dem), F12 stops</source>
        <translation>Enregistrement de démo : F11 démarre (mydemo.dem), F12 arrête</translation>
    </message>
    <message>
        <source>Demo recording: F9 starts (demo0000, demo0001 ...), F10 stops</source>
        <translation>Enregistrement de démo : F9 démarre (demo0000, demo0001 ...), F10 arrête</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Version </source>
        <translation>Version </translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>Patientez...</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Loading Controls and Images...</source>
        <translation>Chargement des contrôles et des images...</translation>
    </message>
    <message>
        <source>Vevaruza is allready running</source>
        <translation>Vevaruza est déjà en cours d&apos;exécution</translation>
    </message>
</context>
<context>
    <name>TextRule</name>
    <message>
        <source>Digits only: %1 reads this as a number.</source>
        <translation>Chiffres uniquement : %1 lit ceci comme un nombre.</translation>
    </message>
    <message>
        <source>%1 refuses &quot;%2&quot; here.</source>
        <translation>%1 refuse « %2 » ici.</translation>
    </message>
    <message>
        <source>%1 keeps no more than %2 characters here.</source>
        <translation>%1 ne garde pas plus de %2 caractères ici.</translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message>
        <source>Import Config</source>
        <translation>Importer une config</translation>
    </message>
    <message>
        <source>Use Standard Keys</source>
        <translation>Touches standard</translation>
    </message>
    <message>
        <source>Use Game&apos;s Own Settings</source>
        <translation>Réglages du jeu</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>Réinitialiser les réglages</translation>
    </message>
    <message>
        <source>Apply to All</source>
        <translation>Appliquer à un autre jeu</translation>
    </message>
    <message>
        <source>Load default settings</source>
        <translation>Charger les réglages par défaut</translation>
    </message>
    <message>
        <source>Remove default config</source>
        <translation>Supprimer la config par défaut</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
</context>
<context>
    <name>Unsaved</name>
    <message>
        <source>the import</source>
        <translation>l&apos;importation</translation>
    </message>
    <message>
        <source>the editor</source>
        <translation>l&apos;éditeur</translation>
    </message>
    <message>
        <source>The text of %1 has changed.

Save it before %2?</source>
        <translation>Le texte dans %1 a changé.

L&apos;enregistrer avant %2 ?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>you open another file</source>
        <translation>d&apos;ouvrir un autre fichier</translation>
    </message>
    <message>
        <source>you close it</source>
        <translation>de le fermer</translation>
    </message>
    <message>
        <source>you exit</source>
        <translation>de quitter</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>The settings of %1 have changed since they were last saved.

Save them as default before %2?</source>
        <translation>Les réglages de %1 ont changé depuis le dernier enregistrement.

Les enregistrer par défaut avant %2 ?</translation>
    </message>
    <message>
        <source>Save as Default</source>
        <translation>Enregistrer par défaut</translation>
    </message>
    <message>
        <source>The defaults of %1 could not be saved in &quot;%2&quot;.
%3</source>
        <translation>Les réglages par défaut de %1 n&apos;ont pas pu être enregistrés dans « %2 ».
%3</translation>
    </message>
</context>
</TS>
