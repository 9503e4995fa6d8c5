# The page of the records screen: its screen's widgets come with it.
object Records active=false
  component RectTransform anchorMin=0,0 anchorMax=1,1
  component CMenuRecords IncludeBackdrop=true
