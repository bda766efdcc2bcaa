' The control as a script sees it: late-bound, and in no container.
Option Explicit

Sub Expect(what, actual, expected)
    If actual <> expected Then WScript.Echo "Wrong " & what & ": " & actual
End Sub

Dim pane
Set pane = CreateObject("SidedeckXP2.Sidedeck")
Expect "version", pane.Version, "(2.0 Build 0)"

pane.Margin = "7"
Expect "converted by-reference argument", pane.Margin, 7
pane.BackColor1 = &H80000005
Expect "system colour", pane.BackColor1, &H80000005
pane.Font.Bold = True
Expect "font", pane.Font.Bold, True

Dim group, item, name, seen
For Each name In Array("news", "sport")
    Set group = pane.Expandos.Add(name, UCase(name))
    group.Items.Add "first", "Link"
    group.Items.Add "second", "Text", 2
Next
For Each group In pane.Expandos
    For Each item In group.Items
        seen = seen & group.Caption & "/" & item.Key & "/" & item.ItemType & " "
    Next
Next
Expect "contents", seen, "NEWS/first/0 NEWS/second/2 SPORT/first/0 SPORT/second/2 "
Expect "default members", pane.Expandos("sport").Items(2).Caption, "Text"
Expect "missing group", pane.Expandos.Item("weather") Is Nothing, True

Dim noKey
Set group = pane.Expandos.Add(noKey, "Weather")
Expect "generated key", Left(group.Key, 2), "a:"
Set group = pane.Expandos.Add(pane.Font, "Fonts")
Expect "key of an object", group.Key, "Tahoma"
Expect "item key of an object", group.Items.Add(pane.Font, "Face").Key, "Tahoma"
Expect "item key of Empty", group.Items.Add(noKey) Is Nothing, True

On Error Resume Next
Set item = pane.Expandos.Item(1).Items.Item("third")
Expect "error number", Err.Number, 5
On Error GoTo 0

WScript.Echo "Reached the end"
