# One outfit button of the shop's outfits tab: the item's name, its class band
# (or the sponsor's mark), its colour swatch, the new-item badge and the price tag.
object ShopOutfit
  component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 sizeDelta=0,64
  component UiImage sprite=UI/button color=#24303EFF
  component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
  component UIPopScale amplitude=0.15 duration=0.4
  component CMenuShopOutfitsItem
    NameText=@Name
    ClassBand=@Band
    SponsorText=@Sponsor
    ClassSponsor=#F2D933FF
    ClassCommon=#8FA3B3FF
    ClassRare=#3FB8FFFF
    ClassEpic=#B05CFFFF
    Swatch=@Swatch
    ItemNotification=@Badge
    ItemNotificationText=@Badge/Text
    PurchasePanel=@Price
    PurchaseFx=@Fx
  object Band
    component RectTransform anchorMin=0,0 anchorMax=0,1 pivot=0,0.5 sizeDelta=10,0
    component UiImage color=#8FA3B3FF raycastTarget=false plain=bar
  object Swatch
    component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=20,0 sizeDelta=36,36
    component UiImage color=#FFFFFFFF raycastTarget=false plain=fill
  object Name
    component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0,0.5 anchoredPosition=66,0 sizeDelta=-120,0
    component UiText text="" fontSize=22 font=DejaVuSans-Bold alignment=left outlineColor=#000000B0 outlineWidth=2
  object Sponsor active=false
    component RectTransform anchorMin=0,0 anchorMax=0.3,0.4 pivot=0,0 anchoredPosition=66,2 sizeDelta=0,0
    component UiText text="@Shop/Sponsor" fontSize=14 minFontSize=10 font=DejaVuSans color=#F2D933FF alignment=left
  object Price active=false
    component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 pivot=1,0.5 anchoredPosition=-12,0 sizeDelta=30,30
    component UiImage sprite=UI/coin color=#FFFFFFFF raycastTarget=false
  object Badge active=false
    component UiOverlay
    component RectTransform anchorMin=1,1 anchorMax=1,1 anchoredPosition=-4,-4 sizeDelta=34,34
    component UiImage sprite=UI/pill color=#F24033FF raycastTarget=false
    object Text
      component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
      component UiText text="1" fontSize=20 font=DejaVuSans-Bold outlineColor=#000000B0 outlineWidth=2
  object Fx
    component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5
    component ParticleSystem duration=0.5 looping=false playOnAwake=false
