Set pane = CreateObject("SidedeckXP2.Sidedeck")

Set tasks = pane.Expandos.Add("tasks", "File &Tasks")
tasks.Special = True
tasks.Items.Add "print", "&Print this file"
tasks.Items.Add("mail", "Send by mail").ToolTipText = "Attach the file to a message"

For Each item In pane.Expandos("tasks").Items
    WScript.Echo item.Index & ". " & item.Caption
Next
